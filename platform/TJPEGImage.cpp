/*
 * Keeps a private bitmap copy and saves it as a JPEG: the pixels are compressed completely in
 * memory first, so a failed compression never reaches the file.
 */
#include "platform/TJPEGImage.h"

#include <QImage>

#include "platform/Exceptions.h"
#include "platform/Jpeg.h"
#include "platform/SysUtils.h"

TJPEGImage::TJPEGImage() : pixels_(std::make_unique<TBitmap>()) {}
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Assign(const TBitmap* bitmap) { pixels_->Assign(bitmap); }
int TJPEGImage::Width() const { return pixels_->Width(); }
int TJPEGImage::Height() const { return pixels_->Height(); }

void TJPEGImage::SaveToFile(const std::string& fileName) const {
    if (pixels_->Empty()) throw EInvalidGraphic("Cannot save an empty JPEG image");
    const QImage& image = pixels_->Image();
    // A view of the image's own memory, not a copy. The row step is counted in 32-bit pixels, so
    // 400 bytes per line give 100.
    const ConstPixelBuffer buffer{reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
                                  image.height(), image.bytesPerLine() / 4};
    const std::vector<std::uint8_t> bytes = EncodeJpeg(buffer);
    WriteFileAtomically(fileName, bytes.data(), bytes.size());
}
