/*
 * Reads Windows bitmap files into opaque 32-bit pixels, top row first, and writes such pixels back
 * as uncompressed files. DecodeBmp settles size, depth, channel masks and palette from the
 * headers, and checks that the pixel data starts behind them, before it allocates. Run-length data
 * goes to DecodeRle, which checks its bounds at each step; other data is measured against the
 * file's length once and then expanded row by row. Malformed input ends in Invalid, while running
 * out of memory raises a different error.
 */
#include "platform/Bmp.h"

#include <array>
#include <new>
#include <stdexcept>

#include "platform/Exceptions.h"

namespace {

// 268435456 pixels, which take 1 GiB at four bytes each.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 28;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;

enum Compression : std::uint32_t {
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitfields = 3,
    BiAlphaBitfields = 6,
};

[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

std::vector<std::uint32_t> Allocate(std::int64_t pixels, std::uint32_t fill) {
    try {
        return std::vector<std::uint32_t>(std::size_t(pixels), fill);
    } catch (const std::bad_alloc&) {
        // Translated so that a picture too big for memory can be told apart from a malformed one.
        throw EOutOfResources("Not enough storage is available to process this command");
    }
}

std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int. Reading single bytes also works at any alignment.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::int32_t I32(const std::uint8_t* p) { return std::int32_t(U32(p)); }

void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

// One colour channel of a 16- or 32-bit pixel, scaled from its own width to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;  // the channel's largest value

    // Mask 0x03e0 gives shift 5 and max 31. Zero must be refused first, or the search for the
    // lowest set bit would never find one. Mask 0x0500 gives max 5, and 5 & 6 is not zero, so its
    // gap is rejected.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) Invalid();
        while (!((m >> shift) & 1u)) ++shift;
        max = m >> shift;
        if ((max & (max + 1u)) != 0) Invalid();  // not one contiguous run of bits
    }
    std::uint32_t Get(std::uint32_t pixel) const {
        const std::uint32_t v = (pixel & mask) >> shift;
        if (max == 0xff) return v;
        // Adding half of max rounds to the nearest value: 16 of 31 becomes (4080 + 15) / 31 = 132,
        // and 31 becomes 255.
        return std::uint32_t((std::uint64_t(v) * 255u + max / 2) / max);
    }
};

struct Masks {
    Channel r, g, b;
    std::uint32_t Convert(std::uint32_t pixel) const {
        return 0xff000000u | (r.Get(pixel) << 16) | (g.Get(pixel) << 8) | b.Get(pixel);
    }
};

// Expands run-length data, 8 or 4 bits an index, into `out` (rows top-down; `height` rows).
// Positions count rows from the bottom, as the data does.
void DecodeRle(const std::uint8_t* bits, std::size_t avail, bool fourBit, const std::array<std::uint32_t, 256>& palette,
               std::int64_t width, std::int64_t height, std::vector<std::uint32_t>& out) {
    std::size_t pos = 0;
    std::int64_t x = 0, y = 0;
    // With height 3, y 0 lands in output row 2. There is no check here, so callers first make sure
    // that the whole run fits the row.
    auto put = [&](unsigned index) { out[std::size_t((height - 1 - y) * width + x++)] = palette[index]; };
    for (;;) {
        if (pos + 2 > avail) {
            if (y >= height) return;  // every row is there; only the end marker is missing
            Invalid();
        }
        const unsigned count = bits[pos], value = bits[pos + 1];
        pos += 2;
        if (count > 0) {
            // A run may end exactly at the right edge but never wraps into the next row.
            if (y >= height || x + count > width) Invalid();
            // Four-bit runs alternate the two halves of the byte, high half first: count 3 with
            // value 0x12 gives 1, 2, 1.
            for (unsigned i = 0; i < count; ++i) put(fourBit ? ((i & 1) ? value & 0xf : value >> 4) : value);
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                // y may equal height, because the last row can have its own end-of-line mark
                // before the end of the bitmap.
                if (++y > height) Invalid();
                break;
            case 1:  // end of bitmap
                // Pixels the data never reached keep the opaque black they were allocated with.
                return;
            case 2:  // move right and up
                if (pos + 2 > avail) Invalid();
                x += bits[pos];
                y += bits[pos + 1];
                pos += 2;
                // Landing just past the last column or row is allowed; drawing there is refused by
                // the run checks.
                if (x > width || y > height) Invalid();
                break;
            default: {  // `value` literal indices, padded to a 16-bit boundary
                const std::size_t bytes = fourBit ? (value + 1) / 2 : value;
                if (pos + bytes > avail) Invalid();
                if (y >= height || x + value > width) Invalid();
                for (unsigned i = 0; i < value; ++i) {
                    const unsigned byte = bits[pos + (fourBit ? i / 2 : i)];
                    put(fourBit ? ((i & 1) ? byte & 0xf : byte >> 4) : byte);
                }
                // Five 4-bit indices take 3 bytes and skip 4. If the padding is cut off, pos
                // passes the end and the check at the top of the loop catches it.
                pos += (bytes + 1) & ~std::size_t(1);
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const ConstPixelBuffer& src, int bitsPerPixel) {
    if (bitsPerPixel != 24 && bitsPerPixel != 32) throw std::invalid_argument("EncodeBmp: bit count must be 24 or 32");
    // A null pixel pointer is accepted only when the width or height is zero.
    if (src.width < 0 || src.height < 0 || (src.width > 0 && src.height > 0 && !src.pixels))
        throw std::invalid_argument("EncodeBmp: no picture");
    const std::size_t bytesPerPixel = std::size_t(bitsPerPixel / 8);
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes, rounded up
    // to 16.
    const std::uint64_t rowBytes = (std::uint64_t(src.width) * bytesPerPixel + 3) & ~std::uint64_t(3);
    const std::uint64_t imageBytes = rowBytes * std::uint64_t(src.height);
    const std::uint64_t offBits = kFileHeaderSize + kInfoHeaderSize;
    // The header stores the file size in 32 bits.
    if (offBits + imageBytes > 0xffffffffu) throw std::invalid_argument("EncodeBmp: picture too large for a bitmap file");

    // The zero fill supplies the row padding, the header fields not set below and the fourth byte
    // of each 32-bit pixel.
    std::vector<std::uint8_t> file(std::size_t(offBits + imageBytes), 0);
    std::uint8_t* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    Put32(h + 2, std::uint32_t(file.size()));
    Put32(h + 10, std::uint32_t(offBits));
    Put32(h + 14, kInfoHeaderSize);
    Put32(h + 18, std::uint32_t(src.width));
    // A positive height declares the rows bottom-up, which is why the loop below starts from the
    // last source row.
    Put32(h + 22, std::uint32_t(src.height));
    Put16(h + 26, 1);
    Put16(h + 28, std::uint32_t(bitsPerPixel));
    Put32(h + 30, BiRgb);
    Put32(h + 34, std::uint32_t(imageBytes));

    for (int y = 0; y < src.height; ++y) {
        const std::uint32_t* in = src.pixels + std::ptrdiff_t(src.height - 1 - y) * src.stride;
        std::uint8_t* out = file.data() + offBits + std::size_t(y) * rowBytes;
        for (int x = 0; x < src.width; ++x, out += bytesPerPixel) {
            const std::uint32_t p = in[x];
            out[0] = std::uint8_t(p);
            out[1] = std::uint8_t(p >> 8);
            out[2] = std::uint8_t(p >> 16);
        }
    }
    return file;
}

DecodedPicture DecodeBmp(const std::uint8_t* data, std::size_t size) {
    // 18 bytes reach just past the header size field, the last one read before the next length
    // check.
    if (!data || size < kFileHeaderSize + 4) Invalid();
    if (data[0] != 'B' || data[1] != 'M') Invalid();
    const std::uint32_t offBits = U32(data + 10);
    const std::uint32_t headerSize = U32(data + 14);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) Invalid();
    // Together with the size check above, this keeps the fixed header fields read below inside the
    // file.
    if (headerSize > size - kFileHeaderSize) Invalid();
    const std::uint8_t* info = data + kFileHeaderSize;
    const bool core = headerSize == kCoreHeaderSize;

    std::int64_t width, height;
    unsigned planes, bpp;
    std::uint32_t compression = BiRgb, colorsUsed = 0;
    if (core) {
        width = U16(info + 4);
        height = U16(info + 6);
        planes = U16(info + 8);
        bpp = U16(info + 10);
    } else {
        width = I32(info + 4);
        height = I32(info + 8);
        planes = U16(info + 12);
        bpp = U16(info + 14);
        compression = U32(info + 16);
        colorsUsed = U32(info + 32);
    }
    const bool topDown = height < 0;
    // A negative height means the rows are stored top-down. In 64 bits even the lowest 32-bit
    // value can be negated.
    if (topDown) height = -height;
    if (planes != 1 || width <= 0 || height <= 0 || width * height > kMaxPixels) Invalid();

    bool bppFits = false;
    switch (compression) {
        case BiRgb: bppFits = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || (!core && (bpp == 16 || bpp == 32)); break;
        case BiRle8: bppFits = bpp == 8 && !topDown; break;
        case BiRle4: bppFits = bpp == 4 && !topDown; break;
        case BiBitfields:
        case BiAlphaBitfields: bppFits = bpp == 16 || bpp == 32; break;
        default: break;
    }
    if (!bppFits) Invalid();

    std::size_t afterHeaders = kFileHeaderSize + headerSize;
    std::uint32_t rMask = 0xff0000, gMask = 0xff00, bMask = 0xff;
    if (bpp == 16) rMask = 0x7c00, gMask = 0x03e0, bMask = 0x001f;
    if (compression == BiBitfields || compression == BiAlphaBitfields) {
        const std::uint8_t* masks = info + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            // The masks follow the short header instead of being part of it.
            const std::size_t maskBytes = compression == BiAlphaBitfields ? 16 : 12;
            if (maskBytes > size - afterHeaders) Invalid();
            // Moves the palette and pixel data limits past the masks.
            afterHeaders += maskBytes;
        } else if (headerSize < kInfoHeaderSize + 12) {
            Invalid();
        }
        rMask = U32(masks), gMask = U32(masks + 4), bMask = U32(masks + 8);
        if ((rMask & gMask) || (rMask & bMask) || (gMask & bMask)) Invalid();
        if (bpp == 16 && ((rMask | gMask | bMask) >> 16)) Invalid();
    }
    // Built for every depth, so the default masks must be valid too. A file's mask that is empty
    // or has gaps is rejected here.
    const Masks masks{Channel(rMask), Channel(gMask), Channel(bMask)};

    std::array<std::uint32_t, 256> palette;
    // Indices beyond a short palette come out as opaque black instead of failing.
    palette.fill(0xff000000u);
    std::size_t paletteEnd = afterHeaders;
    if (bpp <= 8) {
        const std::uint32_t most = 1u << bpp;
        // At 4 bits, a stored count of 0 or 300 means 16 entries, while 10 means 10. The cap also
        // keeps the loop inside the array.
        const std::uint32_t count = colorsUsed == 0 || colorsUsed > most ? most : colorsUsed;
        const std::size_t entryBytes = core ? 3 : 4;
        paletteEnd += count * entryBytes;
        if (paletteEnd > size) Invalid();
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + afterHeaders + i * entryBytes;
            palette[i] = 0xff000000u | (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
        }
    }
    // A gap before the pixel data is fine, but overlapping the headers, masks or palette is not.
    // This also keeps avail above zero.
    if (offBits < paletteEnd || offBits >= size) Invalid();
    const std::uint8_t* bits = data + offBits;
    const std::size_t avail = size - offBits;

    DecodedPicture picture;
    picture.width = int(width);
    picture.height = int(height);
    if (compression == BiRle8 || compression == BiRle4) {
        picture.pixels = Allocate(width * height, 0xff000000u);
        DecodeRle(bits, avail, compression == BiRle4, palette, width, height, picture.pixels);
        return picture;
    }

    // Rounds the row's bits up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so 4 words
    // or 16 bytes.
    const std::uint64_t rowBytes = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
    // Done before allocating, so a short file that claims a huge picture costs no memory.
    if (rowBytes * std::uint64_t(height) > avail) Invalid();
    picture.pixels = Allocate(width * height, 0);
    const bool standard32 = bpp == 32 && rMask == 0xff0000 && gMask == 0xff00 && bMask == 0xff;
    for (std::int64_t r = 0; r < height; ++r) {
        const std::uint8_t* row = bits + std::size_t(r) * rowBytes;
        // Output is top-down, so bottom-up files fill it from the last row.
        std::uint32_t* out = picture.pixels.data() + std::size_t((topDown ? r : height - 1 - r) * width);
        switch (bpp) {
            case 1:
                // The leftmost pixel is the highest bit: x 10 reads byte 1 shifted right by 5.
                for (std::int64_t x = 0; x < width; ++x) out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                for (std::int64_t x = 0; x < width; ++x) out[x] = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xf];
                break;
            case 8:
                for (std::int64_t x = 0; x < width; ++x) out[x] = palette[row[x]];
                break;
            case 16:
                for (std::int64_t x = 0; x < width; ++x) out[x] = masks.Convert(U16(row + 2 * x));
                break;
            case 24:
                for (std::int64_t x = 0; x < width; ++x, row += 3)
                    out[x] = 0xff000000u | (std::uint32_t(row[2]) << 16) | (std::uint32_t(row[1]) << 8) | row[0];
                break;
            case 32:
                if (standard32) {
                    // The channels already sit where the output wants them; only the top byte is
                    // forced to opaque, whatever the file held there.
                    for (std::int64_t x = 0; x < width; ++x) out[x] = 0xff000000u | U32(row + 4 * x);
                } else {
                    for (std::int64_t x = 0; x < width; ++x) out[x] = masks.Convert(U32(row + 4 * x));
                }
                break;
        }
    }
    return picture;
}
