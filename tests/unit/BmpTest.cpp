/*
 * Tests the BMP encoder and decoder in three ways: pictures written and read back, hand-made files
 * that must give known pixels, and damaged files that must raise EInvalidGraphic. A Recipe
 * describes a file field by field, Build turns it into bytes and Decode passes those to DecodeBmp.
 * Damaged files come from changing a recipe before it is built or patching the bytes afterwards.
 * The last test decodes undamaged files of the same kinds, so that a rejection can be put down to
 * the damage. Expected pixels are listed top row first as 0xffRRGGBB.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Exceptions.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Assembles the value byte by byte, low byte first, so the result does not depend on the machine's
// byte order. The index is not checked: the caller must know that the bytes exist.
std::uint32_t Le16(const Bytes& b, std::size_t at) { return std::uint32_t(b[at] | (b[at + 1] << 8)); }
std::uint32_t Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }
// Appends the low byte first and drops whatever lies above 16 bits.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v);
    Put16(b, v >> 16);
}
// Overwrites four existing bytes, low byte first, and leaves the length of the file as it was.
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// What a hand-made file holds. The masks follow a 40-byte header or sit inside a larger one.
struct Recipe {
    // The defaults describe an uncompressed 24-bit picture of one pixel with a 40-byte header, so
    // a recipe names only what differs from that.
    std::uint32_t headerSize = 40;
    // A negative height means that the top row is stored first; a positive one means bottom row
    // first.
    std::int32_t width = 1, height = 1;
    std::uint16_t planes = 1, bpp = 24;
    std::uint32_t compression = 0;
    // 0 stands for the full palette of 2 to the power of bpp entries.
    std::uint32_t colorsUsed = 0;
    // In the order red, green, blue and, in the larger headers, alpha.
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    // Stored as given, so rows must already be padded (see Rows); compressed files put their codes
    // here.
    Bytes bits;
};

// Writes what the recipe says without checking it, so impossible files can be made too. Only the
// file size, the pixel offset and the image size are computed, and these always fit the bytes
// really written.
Bytes Build(const Recipe& r) {
    Bytes info;
    // The 12-byte header has 16-bit sizes and no fields for compression or colours used, so those
    // parts of the recipe have no effect here.
    if (r.headerSize == 12) {
        Put32(info, 12);
        Put16(info, std::uint32_t(r.width));
        Put16(info, std::uint32_t(r.height));
        Put16(info, r.planes);
        Put16(info, r.bpp);
    } else {
        Put32(info, r.headerSize);
        Put32(info, std::uint32_t(r.width));
        Put32(info, std::uint32_t(r.height));
        Put16(info, r.planes);
        Put16(info, r.bpp);
        Put32(info, r.compression);
        Put32(info, std::uint32_t(r.bits.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        Put32(info, r.colorsUsed);
        Put32(info, 0);
        if (r.headerSize > 40) {
            // A larger header always has room for four masks, so missing ones are written as 0.
            // That brings it to 56 bytes, and the resize fills the rest with zeros up to the
            // stated size.
            for (std::size_t i = 0; i < 4; ++i) Put32(info, i < r.masks.size() ? r.masks[i] : 0);
            info.resize(r.headerSize, 0);
        } else {
            // After a 40-byte header the masks are extra bytes ahead of the palette, so they move
            // the pixel offset along.
            for (std::uint32_t m : r.masks) Put32(info, m);
        }
    }
    // Colours are stored blue, green, red. The fourth byte exists only with the newer headers, so
    // a palette entry takes 3 bytes after a 12-byte header and 4 otherwise.
    for (std::uint32_t c : r.palette) {
        info.push_back(std::uint8_t(c));
        info.push_back(std::uint8_t(c >> 8));
        info.push_back(std::uint8_t(c >> 16));
        if (r.headerSize != 12) info.push_back(0);
    }
    Bytes file{'B', 'M'};
    // The file header takes 14 bytes. With a 40-byte header and four palette entries the pixels
    // begin at 14 + 40 + 16 = 70.
    const std::size_t offBits = 14 + info.size();
    Put32(file, std::uint32_t(offBits + r.bits.size()));
    Put32(file, 0);
    Put32(file, std::uint32_t(offBits));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), r.bits.begin(), r.bits.end());
    return file;
}

// Stored rows, first row first, each padded to 4 bytes.
Bytes Rows(const std::vector<Bytes>& rows) {
    Bytes out;
    for (const Bytes& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
        // Rounds the total up to a multiple of 4, which pads just this row because the rows before
        // it already end on such a boundary: 3 bytes become 4, and 5 become 8.
        out.resize((out.size() + 3) & ~std::size_t(3), 0);
    }
    return out;
}

DecodedPicture Decode(const Bytes& b) { return DecodeBmp(b.data(), b.size()); }

// The colours all differ, so a wrong palette index shows in the result.
const std::vector<std::uint32_t> kPalette = {0x102030, 0xa0b0c0, 0x405060, 0xfedcba, 0x0000ff, 0x00ff00};
// The expected pixel for a palette index, opaque as the decoder returns it. The index must be
// below 6.
std::uint32_t P(int index) { return 0xff000000u | kPalette[std::size_t(index)]; }
constexpr std::uint32_t kBlack = 0xff000000u;

// ---- Writing and reading back ------------------------------------------------------------

struct RoundTrip {
    int width, height, bpp;
};

class BmpRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(BmpRoundTrip, HeaderRowsAndEveryPixelSurvive) {
    const RoundTrip c = GetParam();
    const int stride = c.width + 2;  // the source's rows are longer than the picture
    // The two extra pixels in each row keep this filler, which would show up if the encoder took
    // the width for the row length.
    std::vector<std::uint32_t> src(std::size_t(stride * c.height), 0xdeadbeef);
    // Each channel varies with the position and stays below 256, so none spills into the next: at
    // x 4, y 2 red is 161, green 102 and blue 53.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            src[std::size_t(y * stride + x)] = 0xff000000u | std::uint32_t(40 * x + 1) << 16 | std::uint32_t(50 * y + 2) << 8 |
                                              std::uint32_t(7 * x + 11 * y + 3);

    const Bytes file = EncodeBmp(ConstPixelBuffer{src.data(), c.width, c.height, stride}, c.bpp);
    // Rows are padded to 4 bytes: three pixels at 24 bits need 9 bytes and take 12. At 32 bits
    // there is nothing to pad.
    const std::uint32_t rowBytes = std::uint32_t((c.width * c.bpp / 8 + 3) & ~3);
    // Fatal on purpose, because the checks below index into the file. 54 is the 14-byte file
    // header plus the 40-byte info header.
    ASSERT_EQ(file.size(), 54u + rowBytes * std::uint32_t(c.height));
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Le32(file, 2), file.size());
    EXPECT_EQ(Le32(file, 10), 54u);
    EXPECT_EQ(Le32(file, 14), 40u);
    EXPECT_EQ(std::int32_t(Le32(file, 18)), c.width);
    // The height is stored as a positive number, which goes with the bottom-up order checked
    // below.
    EXPECT_EQ(std::int32_t(Le32(file, 22)), c.height);
    EXPECT_EQ(Le16(file, 26), 1u);
    EXPECT_EQ(Le16(file, 28), std::uint32_t(c.bpp));
    EXPECT_EQ(Le32(file, 30), 0u);
    EXPECT_EQ(Le32(file, 34), rowBytes * std::uint32_t(c.height));

    // Bottom-up: the first stored row is the picture's last; padding and the fourth byte are 0.
    for (int r = 0; r < c.height; ++r) {
        const std::size_t row = 54 + std::size_t(r) * rowBytes;
        const int y = c.height - 1 - r;
        for (int x = 0; x < c.width; ++x) {
            const std::uint32_t p = src[std::size_t(y * stride + x)];
            // Multiplying before dividing is exact here, as both bit counts are whole bytes: 3 or
            // 4 bytes per pixel.
            const std::size_t at = row + std::size_t(x * c.bpp / 8);
            EXPECT_EQ(file[at], std::uint8_t(p)) << x << "," << y;
            EXPECT_EQ(file[at + 1], std::uint8_t(p >> 8)) << x << "," << y;
            EXPECT_EQ(file[at + 2], std::uint8_t(p >> 16)) << x << "," << y;
            if (c.bpp == 32) {
                EXPECT_EQ(file[at + 3], 0) << x << "," << y;
            }
        }
        for (std::size_t i = std::size_t(c.width * c.bpp / 8); i < rowBytes; ++i) EXPECT_EQ(file[row + i], 0) << "padding";
    }

    const DecodedPicture back = Decode(file);
    ASSERT_EQ(back.width, c.width);
    ASSERT_EQ(back.height, c.height);
    // The decoded pixels are packed without gaps, so they are indexed by the width below while the
    // source still uses its stride. A wrong count must stop the test before that.
    ASSERT_EQ(back.pixels.size(), std::size_t(c.width * c.height));
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(back.pixels[std::size_t(y * c.width + x)], src[std::size_t(y * stride + x)]) << x << "," << y;
}

// At 24 bits the widths 1 to 5 leave 1, 2, 3, 0 and 1 padding bytes, so each possible amount
// occurs. Together with two heights and two bit counts this makes 20 cases.
std::vector<RoundTrip> RoundTrips() {
    std::vector<RoundTrip> cases;
    for (int bpp : {24, 32})
        for (int width : {1, 2, 3, 4, 5})
            for (int height : {1, 3}) cases.push_back({width, height, bpp});
    return cases;
}

// The names, such as 3x1at24, may hold only letters, digits and underscores and must be unique, as
// the test framework requires.
INSTANTIATE_TEST_SUITE_P(Sizes, BmpRoundTrip, testing::ValuesIn(RoundTrips()), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "at" + std::to_string(info.param.bpp);
});

TEST(EncodeBmp, RefusesOtherBitCounts) {
    const std::uint32_t pixel = 0xff123456;
    // The pixel buffer is a good one, so only the bit count can cause the refusal. It is an
    // invalid_argument and not EInvalidGraphic, since the caller is at fault and no file is
    // involved.
    for (int bpp : {0, 1, 8, 16, 48})
        EXPECT_THROW(EncodeBmp(ConstPixelBuffer{&pixel, 1, 1, 1}, bpp), std::invalid_argument) << bpp;
}

TEST(EncodeBmp, AlphaIsNotWrittenAndComesBackOpaque) {
    const std::uint32_t pixel = 0x00123456;
    const Bytes file = EncodeBmp(ConstPixelBuffer{&pixel, 1, 1, 1}, 32);
    // The fourth byte of the first pixel, right after the 54 header bytes.
    EXPECT_EQ(file[54 + 3], 0);
    EXPECT_EQ(Decode(file).pixels, std::vector<std::uint32_t>{0xff123456u});
}

// ---- Hand-made files ----------------------------------------------------------------------

struct Handmade {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Recipe recipe;
    // The size expected from the decoder, positive even where the recipe's height is negative.
    int width, height;
    std::vector<std::uint32_t> pixels;  // top-down
};

// Starts from a default recipe, so the change only sets what the case is about.
Recipe With(std::function<void(Recipe&)> change) {
    Recipe r;
    change(r);
    return r;
}

std::vector<Handmade> HandmadeFiles() {
    return {
        {"OneBitBottomUp", With([](Recipe& r) {
             // No colour count is set, so the palette must hold both entries that one bit can
             // select.
             r.width = 3, r.height = 2, r.bpp = 1, r.palette = {kPalette[0], kPalette[1]};
             r.bits = Rows({{0xa0}, {0x60}});  // bottom row 1,0,1; top row 0,1,1
         }),
         3, 2, {P(0), P(1), P(1), P(1), P(0), P(1)}},
        {"FourBitShortPaletteGivesBlack", With([](Recipe& r) {
             // The high half of a byte is the left pixel: 0x20, 0x15, 0x10 read as 2, 0, 1, 5, 1,
             // and the last half is unused. Index 5 lies beyond the three palette entries and
             // gives black instead of an error.
             r.width = 5, r.bpp = 4, r.colorsUsed = 3, r.palette = {kPalette[0], kPalette[1], kPalette[2]};
             r.bits = Rows({{0x20, 0x15, 0x10}});
         }),
         5, 1, {P(2), P(0), P(1), kBlack, P(1)}},
        {"EightBit", With([](Recipe& r) {
             // The first stored row is the bottom one, so 5 and 4 come last in the expected
             // pixels.
             r.width = 2, r.height = 2, r.bpp = 8, r.colorsUsed = 6, r.palette = kPalette;
             r.bits = Rows({{5, 4}, {3, 0}});
         }),
         2, 2, {P(3), P(0), P(5), P(4)}},
        {"EightBitFullPaletteTopDown", With([](Recipe& r) {
             r.width = 3, r.height = -2, r.bpp = 8;
             r.palette.resize(256);
             // Equal red, green and blue make entry i a grey of that brightness: 128 gives
             // 0x808080.
             for (std::uint32_t i = 0; i < 256; ++i) r.palette[i] = i * 0x010101u;
             r.bits = Rows({{0, 128, 255}, {1, 2, 3}});
         }),
         3, 2, {0xff000000, 0xff808080, 0xffffffff, 0xff010101, 0xff020202, 0xff030303}},
        {"Sixteen555", With([](Recipe& r) {
             // Without masks 16 bits are read as 5-5-5. The last pixel has 1 in each channel,
             // which scales to 255 / 31, about 8.
             r.width = 3, r.bpp = 16;
             r.bits = Rows({{0x00, 0x7c, 0xe0, 0x03, 0x21, 0x04}});  // 0x7c00, 0x03e0, 0x0421
         }),
         3, 1, {0xffff0000, 0xff00ff00, 0xff080808}},
        {"Sixteen565Bitfields", With([](Recipe& r) {
             // Green has 6 bits here, so its smallest step is 255 / 63, about 4: 0x0020 becomes
             // 0x000400.
             r.width = 3, r.bpp = 16, r.compression = 3, r.masks = {0xf800, 0x07e0, 0x001f};
             r.bits = Rows({{0xff, 0xff, 0xe0, 0x07, 0x20, 0x00}});  // 0xffff, 0x07e0, 0x0020
         }),
         3, 1, {0xffffffff, 0xff00ff00, 0xff000400}},
        {"TwentyFourBottomUp", With([](Recipe& r) {
             r.width = 1, r.height = 2;
             r.bits = Rows({{0x03, 0x02, 0x01}, {0x30, 0x20, 0x10}});
         }),
         1, 2, {0xff102030, 0xff010203}},
        {"TwentyFourTopDown", With([](Recipe& r) {
             // The same bytes as in the case before, with only the sign of the height changed, so
             // the two rows swap places.
             r.width = 1, r.height = -2;
             r.bits = Rows({{0x03, 0x02, 0x01}, {0x30, 0x20, 0x10}});
         }),
         1, 2, {0xff010203, 0xff102030}},
        {"ThirtyTwoIgnoresTheFourthByte", With([](Recipe& r) {
             // The fourth bytes are 0x77 and 0x00, and both pixels must still come out opaque.
             r.width = 2, r.bpp = 32;
             r.bits = Rows({{0x33, 0x22, 0x11, 0x77, 0x66, 0x55, 0x44, 0x00}});
         }),
         2, 1, {0xff112233, 0xff445566}},
        {"ThirtyTwoBitfieldsInV5Header", With([](Recipe& r) {
             r.headerSize = 124, r.width = 2, r.bpp = 32, r.compression = 3;
             // Red sits in the lowest byte, the reverse of the usual order, so a decoder that
             // ignored the masks would swap red and blue. Alpha is 0 in one pixel and 0xff in the
             // other, and neither affects the result.
             r.masks = {0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000};  // bytes R,G,B,A
             r.bits = Rows({{0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66, 0xff}});
         }),
         2, 1, {0xff112233, 0xff445566}},
        {"ThirtyTwoTenBitChannels", With([](Recipe& r) {
             // Channels wider than 8 bits are scaled down: the full 10-bit value 0x3ff becomes
             // 0xff.
             r.width = 1, r.bpp = 32, r.compression = 3, r.masks = {0x3ff00000, 0x000ffc00, 0x000003ff};
             r.bits = Rows({{0x00, 0x00, 0xf0, 0x3f}});  // red 0x3ff, green 0, blue 0
         }),
         1, 1, {0xffff0000}},
        {"TwentyFourV4Header", With([](Recipe& r) {
             // Build fills the mask fields of this header with zeros, which must not matter, as
             // the file does not use masks.
             r.headerSize = 108, r.width = 1;
             r.bits = Rows({{0xcc, 0xbb, 0xaa}});
         }),
         1, 1, {0xffaabbcc}},
        {"CoreHeaderEightBit", With([](Recipe& r) {
             r.headerSize = 12, r.width = 2, r.bpp = 8;
             // This header cannot state a colour count, so all 256 entries must be present, 3
             // bytes each.
             r.palette.assign(256, 0);
             r.palette[7] = 0x123456, r.palette[200] = 0xabcdef;
             r.bits = Rows({{7, 200}});
         }),
         2, 1, {0xff123456, 0xffabcdef}},
        {"CoreHeaderTwentyFour", With([](Recipe& r) {
             r.headerSize = 12, r.width = 2, r.height = 2;
             // The 6 bytes of a row are padded to 8. Bytes 1, 2, 3 are blue, green and red of the
             // bottom left pixel, which is the third one expected: 0x030201.
             r.bits = Rows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
         }),
         2, 2, {0xff090807, 0xff0c0b0a, 0xff030201, 0xff060504}},
        {"Rle8RunsLiteralsAndSkippedPixels", With([](Recipe& r) {
             r.width = 4, r.height = 2, r.bpp = 8, r.compression = 1, r.colorsUsed = 6, r.palette = kPalette;
             // Codes come in pairs. A count above 0 repeats the index after it; after a 0 come 0
             // for the end of the line, 1 for the end of the picture, 2 for a move, or a larger
             // number of literal pixels padded to an even length.
             r.bits = {3, 1, 1, 2, 0, 0,  // bottom row: 1,1,1,2
                       0, 3, 2, 1, 0, 0,  // top row: 2,1,0 as literals, padded; the last pixel is skipped
                       0, 1};
         }),
         4, 2, {P(2), P(1), P(0), kBlack, P(1), P(1), P(1), P(2)}},
        {"Rle8Delta", With([](Recipe& r) {
             r.width = 3, r.height = 3, r.bpp = 8, r.compression = 1, r.colorsUsed = 6, r.palette = kPalette;
             // The move 0, 2, 1, 1 goes one pixel right and one row up from the bottom left, so
             // the single pixel of colour 5 lands in the centre. Pixels that were jumped over are
             // black.
             r.bits = {0, 2, 1, 1, 1, 5, 0, 1};
         }),
         3, 3, {kBlack, kBlack, kBlack, kBlack, P(5), kBlack, kBlack, kBlack, kBlack}},
        {"Rle8WithoutEndMarkerOnceEveryRowIsThere", With([](Recipe& r) {
             r.width = 2, r.height = 1, r.bpp = 8, r.compression = 1, r.colorsUsed = 6, r.palette = kPalette;
             // One run and an end of line complete the only row, so the closing 0, 1 can be
             // absent.
             r.bits = {2, 3, 0, 0};
         }),
         2, 1, {P(3), P(3)}},
        {"Rle4RunsAndLiterals", With([](Recipe& r) {
             r.width = 8, r.bpp = 4, r.compression = 2, r.colorsUsed = 6, r.palette = kPalette;
             // A run alternates between the two halves of its byte: 5 pixels of 0x12 are 1, 2, 1,
             // 2, 1. The three literals 3, 4, 5 take two bytes, already an even number, so no
             // padding follows.
             r.bits = {5, 0x12, 0, 3, 0x34, 0x50, 0, 1};
         }),
         8, 1, {P(1), P(2), P(1), P(2), P(1), P(3), P(4), P(5)}},
    };
}

class BmpHandmade : public testing::TestWithParam<Handmade> {};

TEST_P(BmpHandmade, DecodesToTheExpectedPixels) {
    const Handmade& c = GetParam();
    const DecodedPicture picture = Decode(Build(c.recipe));
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    // Must be fatal, because the loop indexes the decoded pixels by the expected count.
    ASSERT_EQ(picture.pixels.size(), c.pixels.size());
    for (std::size_t i = 0; i < c.pixels.size(); ++i)
        EXPECT_EQ(picture.pixels[i], c.pixels[i]) << "pixel " << i % std::size_t(c.width) << "," << i / std::size_t(c.width);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpHandmade, testing::ValuesIn(HandmadeFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Damaged files ------------------------------------------------------------------------

// A short valid file is cut at every length below its own; all but the RLE files with every row
// present need every byte.
TEST(DecodeBmp, EveryShorterPrefixOfAValidFileIsRejected) {
    for (const Handmade& c : HandmadeFiles()) {
        const Bytes file = Build(c.recipe);
        // The whole file has to decode first, or the rejections below would prove nothing.
        ASSERT_NO_THROW(Decode(file)) << c.name;
        // The compressed files end in a two-byte marker that may be absent once the rows are
        // complete, so cuts of one or two bytes are not tried on them.
        const std::size_t keep = c.recipe.compression == 1 || c.recipe.compression == 2 ? file.size() - 2 : file.size();
        for (std::size_t n = 0; n < keep; ++n) {
            const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(n));
            EXPECT_THROW(Decode(cut), EInvalidGraphic) << c.name << " cut to " << n << " bytes";
        }
    }
}

TEST(DecodeBmp, NullDataIsRejected) { EXPECT_THROW(DecodeBmp(nullptr, 0), EInvalidGraphic); }

TEST(DecodeBmp, TheMessageSaysTheBitmapIsNotValid) {
    try {
        Decode(Bytes{'B', 'M'});
        // Reached only when no exception came; without it the test would then pass with nothing
        // checked.
        FAIL() << "no exception";
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
}

// A damaged file and how to make it. The file is built when its test runs, not when the list is
// made for registration.
struct Damage {
    const char* name;
    std::function<Bytes()> make;
};

// The starting point for Built and Patched: 3 by 2 pixels with indices 0 to 3 and exactly the four
// palette entries they need. Its pixels begin at byte 70 and the file is 78 bytes long.
Recipe EightBit() {
    Recipe r;
    r.width = 3, r.height = 2, r.bpp = 8, r.colorsUsed = 4;
    r.palette = {kPalette[0], kPalette[1], kPalette[2], kPalette[3]};
    r.bits = Rows({{0, 1, 2}, {3, 2, 1}});
    return r;
}

// Takes the codes as they are, without padding. By default they describe 4 by 2 pixels, so two
// rows of four must be filled.
Recipe Rle8(Bytes bits, int width = 4, int height = 2) {
    Recipe r;
    r.width = width, r.height = height, r.bpp = 8, r.compression = 1, r.colorsUsed = 6, r.palette = kPalette;
    r.bits = std::move(bits);
    return r;
}

// Changes the recipe before building, so file size and pixel offset still fit the result and the
// changed field alone is wrong.
Bytes Built(std::function<void(Recipe&)> change) {
    Recipe r = EightBit();
    change(r);
    return Build(r);
}

// Changes the finished bytes, so the header's sizes and offsets do not follow. This is the way to
// reach fields that Build computes.
Bytes Patched(std::function<void(Bytes&)> change) {
    Bytes b = Build(EightBit());
    change(b);
    return b;
}

// The sizes include values that break simple arithmetic: 65536 times 65536 is 2^32, which becomes
// 0 in 32 bits, and the most negative height has no positive counterpart. 16385 by 16384 is one
// column more than 2^28 pixels. Among the offsets, the file's own size points just past the last
// byte, 20 falls in the info header, and 62 falls in the palette, which runs from 54 to 70.
std::vector<Damage> Damages() {
    // The compressed cases further down break the 4 by 2 picture of Rle8. Runs of 3 and 2 make 5
    // pixels in a row of 4, a move of 5 leaves the row on the right, and a move up by 3 leaves the
    // two rows. Two ends of line put the position above the top row, where neither a pixel nor
    // another end of line is accepted. One filled row alone is too few.
    return {
        {"WrongMagic", [] { return Patched([](Bytes& b) { b[1] = 'A'; }); }},
        {"LowerCaseMagic", [] { return Patched([](Bytes& b) { b[0] = 'b', b[1] = 'm'; }); }},
        {"ZeroWidth", [] { return Built([](Recipe& r) { r.width = 0; }); }},
        {"NegativeWidth", [] { return Built([](Recipe& r) { r.width = -3; }); }},
        {"ZeroHeight", [] { return Built([](Recipe& r) { r.height = 0; }); }},
        {"MostNegativeHeight", [] { return Built([](Recipe& r) { r.height = INT32_MIN; }); }},
        {"HugeWidthTimesHeight", [] { return Built([](Recipe& r) { r.width = 65536, r.height = 65536; }); }},
        {"JustOverTheLimit", [] { return Built([](Recipe& r) { r.width = 16385, r.height = 16384; }); }},
        {"OffsetPastTheEnd", [] { return Patched([](Bytes& b) { Set32(b, 10, std::uint32_t(b.size())); }); }},
        {"OffsetFarPastTheEnd", [] { return Patched([](Bytes& b) { Set32(b, 10, 0xfffffff0u); }); }},
        {"OffsetInsideTheHeader", [] { return Patched([](Bytes& b) { Set32(b, 10, 20); }); }},
        {"OffsetInsideThePalette", [] { return Patched([](Bytes& b) { Set32(b, 10, 54 + 8); }); }},
        {"PixelsPastTheEnd", [] { return Patched([](Bytes& b) { b.pop_back(); }); }},
        {"PaletteTooShort", [] { return Built([](Recipe& r) { r.colorsUsed = 0; }); }},  // needs 256 entries
        {"ColoursUsedBeyondTheFile", [] { return Built([](Recipe& r) { r.colorsUsed = 200; }); }},
        {"CorePaletteTooShort",
         [] {
             // The palette has 4 entries of 3 bytes where 8 bits call for 256, and the recipe's
             // colour count is not written with this header.
             return Built([](Recipe& r) { r.headerSize = 12; });  // the core header always has 2^bpp entries
         }},
        {"BitCountZero", [] { return Built([](Recipe& r) { r.bpp = 0; }); }},
        {"BitCountTwo", [] { return Built([](Recipe& r) { r.bpp = 2; }); }},
        {"BitCountSeven", [] { return Built([](Recipe& r) { r.bpp = 7; }); }},
        {"BitCountFortyEight", [] { return Built([](Recipe& r) { r.bpp = 48; }); }},
        {"CoreHeaderSixteenBits",
         [] {
             Recipe r;
             // The single pixel is complete and padded, so the bit count is the only thing wrong
             // with this header.
             r.headerSize = 12, r.bpp = 16, r.bits = Rows({{0, 0}});
             return Build(r);
         }},
        {"PlanesZero", [] { return Built([](Recipe& r) { r.planes = 0; }); }},
        {"PlanesTwo", [] { return Built([](Recipe& r) { r.planes = 2; }); }},
        {"HeaderSizeUnknown", [] { return Patched([](Bytes& b) { Set32(b, 14, 20); }); }},
        {"HeaderSizePastTheEnd", [] { return Patched([](Bytes& b) { Set32(b, 14, 0x7fffffff); }); }},
        {"CompressionJpeg", [] { return Built([](Recipe& r) { r.compression = 4; }); }},
        {"CompressionPng", [] { return Built([](Recipe& r) { r.compression = 5; }); }},
        {"CompressionUnknown", [] { return Built([](Recipe& r) { r.compression = 99; }); }},
        {"Rle8AtFourBits", [] { return Built([](Recipe& r) { r.compression = 1, r.bpp = 4; }); }},
        {"Rle4AtEightBits", [] { return Built([](Recipe& r) { r.compression = 2; }); }},
        {"BitfieldsAtTwentyFour",
         [] {
             Recipe r;
             // The masks are good and the pixel is complete; masks simply do not go with 24 bits.
             r.compression = 3, r.masks = {0xff0000, 0xff00, 0xff}, r.bits = Rows({{1, 2, 3}});
             return Build(r);
         }},
        {"BitfieldsZeroMask",
         [] {
             Recipe r;
             // Green has no bits at all, while red and blue are as in a valid file.
             r.bpp = 16, r.compression = 3, r.masks = {0xf800, 0, 0x1f}, r.bits = Rows({{1, 2}});
             return Build(r);
         }},
        {"BitfieldsOverlappingMasks",
         [] {
             Recipe r;
             // Red and green both claim bit 0x0800.
             r.bpp = 16, r.compression = 3, r.masks = {0xf800, 0x0fe0, 0x1f}, r.bits = Rows({{1, 2}});
             return Build(r);
         }},
        {"BitfieldsMaskWithAGap",
         [] {
             Recipe r;
             // Red's bits are in two groups, with 0x00f00000 left out between them. It overlaps
             // neither green nor blue, so the gap is the only fault.
             r.bpp = 32, r.compression = 3, r.masks = {0xff0f0000, 0xf000, 0xff}, r.bits = Rows({{1, 2, 3, 4}});
             return Build(r);
         }},
        {"BitfieldsSixteenBitMaskBeyondSixteenBits",
         [] {
             Recipe r;
             // Red lies in bits 16 to 19, which a 16-bit pixel does not have.
             r.bpp = 16, r.compression = 3, r.masks = {0xf0000, 0x07e0, 0x1f}, r.bits = Rows({{1, 2}});
             return Build(r);
         }},
        {"BitfieldsMasksMissing",
         [] {
             Recipe r;
             r.bpp = 16, r.compression = 3;  // no masks after the 40-byte header, and no pixels either
             return Build(r);
         }},
        {"Rle8TopDown",
         [] {
             // The codes fill both rows correctly; only the negative height below is wrong, as
             // compressed rows must run from the bottom up.
             Recipe r = Rle8({4, 1, 0, 0, 4, 1, 0, 1});
             r.height = -2;
             return Build(r);
         }},
        {"Rle8RunPastTheRow", [] { return Build(Rle8({5, 1, 0, 1})); }},
        {"Rle8RunPastTheRowAfterPixels", [] { return Build(Rle8({3, 1, 2, 1, 0, 1})); }},
        {"Rle8LiteralPastTheRow", [] { return Build(Rle8({0, 5, 1, 2, 3, 4, 5, 0, 0, 1})); }},
        {"Rle8LiteralCutShort", [] { return Build(Rle8({0, 4, 1, 2})); }},
        {"Rle8DeltaPastTheRight", [] { return Build(Rle8({0, 2, 5, 0, 0, 1})); }},
        {"Rle8DeltaPastTheTop", [] { return Build(Rle8({0, 2, 0, 3, 0, 1})); }},
        {"Rle8DeltaCutShort", [] { return Build(Rle8({0, 2, 1})); }},
        {"Rle8PixelsAboveTheTop", [] { return Build(Rle8({0, 0, 0, 0, 1, 1, 0, 1})); }},
        {"Rle8EndOfLineAboveTheTop", [] { return Build(Rle8({0, 0, 0, 0, 0, 0, 0, 1})); }},
        {"Rle8RowsMissing", [] { return Build(Rle8({4, 1, 0, 0})); }},
        {"Rle8NoData",
         [] {
             // With no codes the pixel offset equals the file's size.
             Recipe r = Rle8({});
             return Build(r);
         }},
        {"Rle4RunPastTheRow",
         [] {
             // Nine pixels are too many for the row of four that Rle8 sets up by default.
             Recipe r = Rle8({9, 0x12, 0, 1});
             // The recipe is made for 8 bits, so both the bit count and the compression must be
             // switched to the 4-bit form.
             r.bpp = 4, r.compression = 2;
             return Build(r);
         }},
        {"Rle4LiteralPastTheRow",
         [] {
             // Five literals take three bytes and one of padding, so the data is complete and only
             // the row is too short.
             Recipe r = Rle8({0, 5, 0x12, 0x34, 0x50, 0, 0, 1});
             r.bpp = 4, r.compression = 2;
             return Build(r);
         }},
    };
}

class BmpDamaged : public testing::TestWithParam<Damage> {};

TEST_P(BmpDamaged, IsRejected) {
    const Bytes file = GetParam().make();
    EXPECT_THROW(Decode(file), EInvalidGraphic);
}

INSTANTIATE_TEST_SUITE_P(Files, BmpDamaged, testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

// The damaged files above are single changes to files that decode.
TEST(DecodeBmp, TheFilesTheDamagesStartFromAreValid) {
    EXPECT_NO_THROW(Decode(Build(EightBit())));
    EXPECT_NO_THROW(Decode(Build(Rle8({4, 1, 0, 0, 4, 2, 0, 1}))));
    // The bottom row is a run and the top row four literals in two bytes, so both kinds of code
    // are shown to be accepted at 4 bits.
    Recipe rle4 = Rle8({4, 0x12, 0, 0, 0, 4, 0x12, 0x34, 0, 1});
    rle4.bpp = 4, rle4.compression = 2;
    EXPECT_NO_THROW(Decode(Build(rle4)));
    Recipe bitfields;
    // These masks meet without overlapping and fill all 16 bits; several of the bad mask cases
    // differ from them in one mask only.
    bitfields.bpp = 16, bitfields.compression = 3, bitfields.masks = {0xf800, 0x07e0, 0x1f}, bitfields.bits = Rows({{1, 2}});
    EXPECT_NO_THROW(Decode(Build(bitfields)));
}

}  // namespace
