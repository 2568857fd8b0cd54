#pragma once
// Windows bitmap files, read and written without the toolkit, so that the reader can be fuzzed on
// its own.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Blit.h"

// A decoded picture: 0xffRRGGBB pixels, rows top-down, width * height of them.
struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Encodes a Windows BMP: BITMAPFILEHEADER + BITMAPINFOHEADER (40 bytes), BI_RGB, bottom-up rows
// padded to 4 bytes, at `bitsPerPixel` 24 or 32 (32: bytes B,G,R,0). Returns the file's bytes.
// Throws std::invalid_argument for another bit count, a negative size or more than 4 GiB.
std::vector<std::uint8_t> EncodeBmp(const ConstPixelBuffer& src, int bitsPerPixel);

// Decodes BMP data: 1, 4 and 8 bits with a palette (BI_RGB, BI_RLE4, BI_RLE8), 16 bits (555, or
// BI_BITFIELDS), 24 bits, 32 bits (BI_RGB or BI_BITFIELDS); bottom-up and top-down rows; the
// 40-byte info header and the larger V2..V5 headers, and the 12-byte OS/2 core header. Palette
// indices beyond the palette, and pixels that an RLE picture skips, come out black.
// Throws EInvalidGraphic("Bitmap image is not valid") for damaged, truncated or absurd data
// (more than 2^28 pixels, a width or height of 0, offsets outside the data, a short palette), and
// EOutOfResources when there is no memory for the picture.
DecodedPicture DecodeBmp(const std::uint8_t* data, std::size_t size);
