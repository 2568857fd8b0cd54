// libFuzzer target for the bitmap reader. Every input must either decode or raise
// EInvalidGraphic; any other exception, crash or sanitizer report is a bug. A picture that
// decodes must be whole and opaque, and must come back unchanged through the writer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedPicture picture;
    try {
        picture = DecodeBmp(data, size);
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (picture.width <= 0 || picture.height <= 0) __builtin_trap();
    if (picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) __builtin_trap();
    for (uint32_t p : picture.pixels)
        if ((p >> 24) != 0xff) __builtin_trap();

    // Writing big pictures back is slow and finds nothing that small ones do not.
    if (picture.pixels.size() > 65536) return 0;
    for (int bpp : {24, 32}) {
        const ConstPixelBuffer buffer{picture.pixels.data(), picture.width, picture.height, picture.width};
        const std::vector<uint8_t> file = EncodeBmp(buffer, bpp);
        const DecodedPicture again = DecodeBmp(file.data(), file.size());
        if (again.width != picture.width || again.height != picture.height || again.pixels != picture.pixels)
            __builtin_trap();
    }
    return 0;
}
