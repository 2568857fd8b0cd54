#pragma once
// JPEG files through libjpeg, without the toolkit, so that the reader can be fuzzed on its own.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Blit.h"
#include "platform/Bmp.h"

// Compresses as the desktop's JPEG export does: libjpeg's defaults at quality 90 with baseline
// tables, the floating-point DCT, sequential, YCbCr with 2x2 chroma subsampling, a JFIF 1.01
// header with density 1 x 1 and no unit. Throws EInvalidGraphic when libjpeg refuses the picture
// (for example an empty one, or a side longer than 65500), EOutOfResources when out of memory.
std::vector<std::uint8_t> EncodeJpeg(const ConstPixelBuffer& src);

// Decodes greyscale, YCbCr, RGB and CMYK/YCCK (plain or Adobe-inverted) JPEG data to 0xffRRGGBB.
// Throws EInvalidGraphic("JPEG error #N") for anything libjpeg rejects, for truncated data and
// for pictures of more than 2^28 pixels; EOutOfResources when there is no memory for the picture.
DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size);
