/*
 * Encodes a bitmap as BMP bytes in memory before touching the disk, so a failed encoding leaves
 * the target file as it was.
 */
#include "platform/BitmapFile.h"

#include <QImage>

#include "platform/Bmp.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "platform/TBitmap.h"

void SaveBitmapFile(const TBitmap& bitmap, const std::string& fileName) {
    if (bitmap.Empty()) throw EInvalidGraphic("Cannot save an empty bitmap");
    const QImage& image = bitmap.Image();
    // The stride counts four-byte pixels, hence the division.
    const ConstPixelBuffer buffer{reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
                                  image.height(), image.bytesPerLine() / 4};
    const std::vector<std::uint8_t> bytes = EncodeBmp(buffer, 24);
    WriteFileAtomically(fileName, bytes.data(), bytes.size());
}
