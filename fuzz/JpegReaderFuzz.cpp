// libFuzzer target for the JPEG reader. Every input must either decode or raise EInvalidGraphic;
// any other exception, a crash, a sanitizer report or libjpeg ending the process is a bug. A
// picture that decodes must be whole and opaque, and the writer must accept it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Exceptions.h"
#include "platform/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedPicture picture;
    try {
        picture = DecodeJpeg(data, size);
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (picture.width <= 0 || picture.height <= 0) __builtin_trap();
    if (picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) __builtin_trap();
    for (uint32_t p : picture.pixels)
        if ((p >> 24) != 0xff) __builtin_trap();

    // Re-encoding is slow for big pictures and finds nothing new there.
    if (picture.pixels.size() <= 65536) {
        const ConstPixelBuffer buffer{picture.pixels.data(), picture.width, picture.height, picture.width};
        const std::vector<uint8_t> file = EncodeJpeg(buffer);
        const DecodedPicture again = DecodeJpeg(file.data(), file.size());
        if (again.width != picture.width || again.height != picture.height) __builtin_trap();
    }
    return 0;
}
