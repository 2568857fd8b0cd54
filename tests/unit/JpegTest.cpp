/*
 * Checks EncodeJpeg and DecodeJpeg against libjpeg, which the tests also call directly. Make
 * writes reference files and Inspect reads files back, each through a Run function that turns a
 * libjpeg error into a false result by way of longjmp. The encoder tests look at the raw markers
 * and tables, then compare whole files byte for byte with the reference. The decoder tests cover
 * the encoder's own output, other colour layouts made with Make, and damaged files derived from
 * one good file, which must end in EInvalidGraphic.
 */
#include <gtest/gtest.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/Exceptions.h"
#include "platform/Jpeg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- libjpeg used directly, to look at what the encoder wrote and to make other kinds of file --

struct TestErrors {
    jpeg_error_mgr mgr;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

// cinfo->err points at mgr, the first member, so the cast recovers the whole TestErrors and its
// jump buffer. libjpeg requires that error_exit never returns, so control goes back to the setjmp
// in RunReader or RunWriter, which then sees 1.
[[noreturn]] void TestErrorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<TestErrors*>(cinfo->err)->jump, 1); }
// Takes the place of the standard handler, which prints to stderr.
void Quiet(j_common_ptr) {}

// jpeg_std_error fills in the whole handler table, so the two overrides have to come after it.
void Install(TestErrors& errors) {
    jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = TestErrorExit;
    errors.mgr.output_message = Quiet;
}

// What Inspect learns from a file. densityUnit starts at -1 and progressive at true, values the
// encoder test does not accept, so a field that was never filled in cannot pass there by accident.
struct Inspection {
    bool sawJfif = false;
    int jfifMajor = 0, jfifMinor = 0, densityUnit = -1, xDensity = 0, yDensity = 0;
    int components = 0;
    J_COLOR_SPACE colorSpace = JCS_UNKNOWN;
    int hSampling[3] = {}, vSampling[3] = {};
    int width = 0, height = 0;
    bool progressive = true;
    Bytes rgb;  // R,G,B per pixel, rows top-down
};

// Owned by Inspect rather than RunReader, so the libjpeg object is still there to be destroyed
// after a longjmp has cut RunReader short.
struct Reader {
    TestErrors errors;
    jpeg_decompress_struct cinfo;
};

// The setjmp frames below hold nothing with a destructor; the vectors they fill live in the caller.
bool RunReader(Reader& r, const Bytes& file, bool smoothChroma, Inspection& out) {
    // The handlers must be in place before jpeg_create_decompress, which can already report an
    // error through err.
    Install(r.errors);
    r.cinfo.err = &r.errors.mgr;
    // Returns 0 when first called and 1 when TestErrorExit jumps here. It must come before the
    // first libjpeg call that can fail, because the jump needs a filled buffer.
    if (setjmp(r.errors.jump)) return false;
    jpeg_create_decompress(&r.cinfo);
    // libjpeg reads straight from these bytes without copying them, so the file must stay alive
    // and unchanged until decoding ends.
    jpeg_mem_src(&r.cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&r.cinfo, TRUE);
    out.sawJfif = r.cinfo.saw_JFIF_marker;
    out.jfifMajor = r.cinfo.JFIF_major_version;
    out.jfifMinor = r.cinfo.JFIF_minor_version;
    out.densityUnit = r.cinfo.density_unit;
    out.xDensity = r.cinfo.X_density;
    out.yDensity = r.cinfo.Y_density;
    out.components = r.cinfo.num_components;
    out.colorSpace = r.cinfo.jpeg_color_space;
    // A greyscale file has a single component, so the loop stops there and the other factors stay
    // 0.
    for (int i = 0; i < std::min(3, r.cinfo.num_components); ++i) {
        out.hSampling[i] = r.cinfo.comp_info[i].h_samp_factor;
        out.vSampling[i] = r.cinfo.comp_info[i].v_samp_factor;
    }
    out.width = int(r.cinfo.image_width);
    out.height = int(r.cinfo.image_height);
    out.progressive = r.cinfo.progressive_mode;
    // jpeg_read_header sets the default output options, so these overrides work only between it
    // and jpeg_start_decompress.
    r.cinfo.out_color_space = JCS_RGB;
    r.cinfo.do_fancy_upsampling = smoothChroma;  // FALSE: each chroma sample covers exactly its 2x2 pixels
    jpeg_start_decompress(&r.cinfo);
    // The output size is settled by jpeg_start_decompress, so the buffer cannot be sized earlier.
    // JCS_RGB gives three bytes a pixel.
    out.rgb.resize(std::size_t(r.cinfo.output_width) * r.cinfo.output_height * 3);
    // jpeg_read_scanlines advances output_scanline itself, so the row pointer is worked out afresh
    // on each turn. For a width of 17, row 2 starts at byte 2 * 17 * 3 = 102.
    while (r.cinfo.output_scanline < r.cinfo.output_height) {
        JSAMPROW row = out.rgb.data() + std::size_t(r.cinfo.output_scanline) * r.cinfo.output_width * 3;
        jpeg_read_scanlines(&r.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&r.cinfo);
    return true;
}

bool Inspect(const Bytes& file, Inspection& out, bool smoothChroma = false) {
    // Zeroed so that jpeg_destroy_decompress finds null pointers, not stray ones, if creation
    // failed early. The destroy call runs after success and failure alike.
    Reader r{};
    const bool ok = RunReader(r, file, smoothChroma, out);
    jpeg_destroy_decompress(&r.cinfo);
    return ok;
}

// How to make a file with libjpeg itself.
struct Making {
    // The defaults describe the encoder's expected settings: RGB input stored as YCbCr,
    // floating-point DCT, quality 90. A test that sets only the size therefore gets the reference
    // file for EncodeJpeg.
    int width = 0, height = 0;
    int components = 3;
    J_COLOR_SPACE input = JCS_RGB;
    J_COLOR_SPACE stored = JCS_YCbCr;
    bool adobeMarker = false;
    bool progressive = false;
    J_DCT_METHOD dct = JDCT_FLOAT;
    int quality = 90;
};

// buffer and size must start as null and 0, which makes jpeg_mem_dest allocate the memory itself.
// Make, as the caller, then has to free it.
struct Writer {
    TestErrors errors;
    jpeg_compress_struct cinfo;
    unsigned char* buffer;
    unsigned long size;
};

bool RunWriter(Writer& w, const Making& m, const Bytes& samples) {
    Install(w.errors);
    w.cinfo.err = &w.errors.mgr;
    if (setjmp(w.errors.jump)) return false;
    jpeg_create_compress(&w.cinfo);
    jpeg_mem_dest(&w.cinfo, &w.buffer, &w.size);
    w.cinfo.image_width = JDIMENSION(m.width);
    w.cinfo.image_height = JDIMENSION(m.height);
    w.cinfo.input_components = m.components;
    w.cinfo.in_color_space = m.input;
    // Derives its defaults from in_color_space, so the input format must be set first. For RGB
    // input it already chooses YCbCr with halved chroma, which is why the next line acts only on
    // other stored formats.
    jpeg_set_defaults(&w.cinfo);
    if (m.stored != JCS_YCbCr) jpeg_set_colorspace(&w.cinfo, m.stored);
    // TRUE limits the table entries to 255, as a baseline file requires.
    jpeg_set_quality(&w.cinfo, m.quality, TRUE);
    w.cinfo.dct_method = m.dct;
    // Set after the colour space calls because those choose a value for this flag too. For CMYK
    // they turn it on, and the PlainCmyk case needs it off.
    w.cinfo.write_Adobe_marker = m.adobeMarker;
    // The scan script depends on the component count and stored colour space, so both must be
    // final by now.
    if (m.progressive) jpeg_simple_progression(&w.cinfo);
    jpeg_start_compress(&w.cinfo, TRUE);
    while (w.cinfo.next_scanline < w.cinfo.image_height) {
        // JSAMPROW is not const, though jpeg_write_scanlines only reads the samples. next_scanline
        // is advanced by that call, which moves the row on.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data()) + std::size_t(w.cinfo.next_scanline) * m.width * m.components;
        jpeg_write_scanlines(&w.cinfo, &row, 1);
    }
    jpeg_finish_compress(&w.cinfo);
    return true;
}

Bytes Make(const Making& m, const Bytes& samples) {
    Writer w{};
    const bool ok = RunWriter(w, m, samples);
    Bytes file;
    // jpeg_finish_compress is what stores the final address and length in the writer, so they are
    // used only after success. The bytes are copied out before the buffer is freed below.
    if (ok) file.assign(w.buffer, w.buffer + w.size);
    jpeg_destroy_compress(&w.cinfo);
    std::free(w.buffer);
    // Fails the running test but still returns, with an empty file, so callers that need the data
    // check for that.
    EXPECT_TRUE(ok) << "libjpeg could not write the test file";
    return file;
}

// ---- Pictures ------------------------------------------------------------------------------

// Smooth gradients on the left, flat blocks aligned to the 16-pixel MCUs on the right.
std::vector<std::uint32_t> TestPicture(int w, int h) {
    static const std::uint32_t blocks[] = {0xffc03030, 0xff30a040, 0xff2040c0, 0xfff0f0f0, 0xff202020, 0xffe0c040};
    std::vector<std::uint32_t> px(std::size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            if (x < 32) {
                // The factors keep each channel within a byte: red ends at 40 + 5 * 31 = 195,
                // green at 30 + 3 * 63 = 219, and blue never drops below 200 - 62 - 63 = 75. At x
                // = 10, y = 20 the pixel is 90, 90, 160.
                const std::uint32_t r = std::uint32_t(40 + 5 * x), g = std::uint32_t(30 + 3 * (y % 64));
                const std::uint32_t b = std::uint32_t(200 - 2 * x - y % 64);
                p = 0xff000000u | (r << 16) | (g << 8) | b;
            } else {
                // Each 16-pixel row of blocks starts two colours further on. In a 64 by 48 picture
                // the rows use entries 0 and 1, then 2 and 3, then 4 and 5, so all six colours
                // appear once.
                p = blocks[((x - 32) / 16 + 2 * (y / 16)) % 6];
            }
            px[std::size_t(y * w + x)] = p;
        }
    return px;
}

// Drops the top byte and puts red first, the layout that libjpeg takes as JCS_RGB and that
// Inspection::rgb uses.
Bytes ToRgbBytes(const std::vector<std::uint32_t>& px) {
    Bytes out;
    for (std::uint32_t p : px) {
        out.push_back(std::uint8_t(p >> 16));
        out.push_back(std::uint8_t(p >> 8));
        out.push_back(std::uint8_t(p));
    }
    return out;
}

struct Error {
    double mean = 0;
    int max = 0;
};

// Measures the difference per channel byte, not per pixel: 10, 20 against 13, 20 gives a mean of
// 1.5 and a maximum of 3. Unequal or empty inputs return huge values, so they fail whatever limit
// the caller sets.
Error Compare(const Bytes& a, const Bytes& b) {
    Error e;
    if (a.size() != b.size() || a.empty()) return {1e9, 1 << 30};
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int d = std::abs(int(a[i]) - int(b[i]));
        sum += d;
        e.max = std::max(e.max, d);
    }
    e.mean = sum / double(a.size());
    return e;
}

// The markers before the first scan, with the offset of each segment's contents.
struct Segment {
    int marker;
    std::size_t at, length;
};

// Walks from header to header. The two length bytes are big-endian and count themselves but not
// the marker. A first segment at offset 2 with length 16 gives contents at 6, 14 bytes long, and
// the next marker at 2 + 2 + 16 = 20. A file without the SOI bytes gives an empty list.
std::vector<Segment> Segments(const Bytes& f) {
    std::vector<Segment> out;
    if (f.size() < 2 || f[0] != 0xff || f[1] != 0xd8) return out;
    std::size_t i = 2;
    while (i + 4 <= f.size() && f[i] == 0xff) {
        const int marker = f[i + 1];
        const std::size_t length = std::size_t(f[i + 2] << 8 | f[i + 3]);
        out.push_back({marker, i + 4, length - 2});
        // After the SOS header comes entropy-coded data, which has no length field to step over.
        if (marker == 0xda) break;
        i += 2 + length;
    }
    return out;
}

// Returns the first match or null. The pointer goes into the given vector, so that vector must
// outlive it.
const Segment* Find(const std::vector<Segment>& segments, int marker) {
    for (const Segment& s : segments)
        if (s.marker == marker) return &s;
    return nullptr;
}

// Rows are packed here, so the stride, counted in pixels, equals the width.
Bytes Encode(const std::vector<std::uint32_t>& px, int w, int h) { return EncodeJpeg(ConstPixelBuffer{px.data(), w, h, w}); }

// ---- What the encoder writes ------------------------------------------------------------------

struct Size {
    int width, height;
};

// The sizes include a single pixel and pictures that do not fill their last MCU, where the encoder
// has to pad.
class JpegEncoding : public testing::TestWithParam<Size> {};

TEST_P(JpegEncoding, IsABaselineJfifFileCloseToTheSource) {
    const auto [w, h] = GetParam();
    const std::vector<std::uint32_t> px = TestPicture(w, h);
    const Bytes file = Encode(px, w, h);

    const std::vector<Segment> segments = Segments(file);
    ASSERT_FALSE(segments.empty()) << "no SOI";
    EXPECT_NE(Find(segments, 0xc0), nullptr) << "no SOF0";
    for (int sof : {0xc1, 0xc2, 0xc3, 0xc9, 0xca}) EXPECT_EQ(Find(segments, sof), nullptr) << std::hex << sof;
    bool sof0 = false, sof2 = false;
    // Segments stops at the first scan, so this pass covers the bytes behind it as well. Coded
    // data has a zero stuffed after each 0xff byte, so pixels cannot imitate a frame marker.
    for (std::size_t i = 0; i + 1 < file.size(); ++i) {
        sof0 = sof0 || (file[i] == 0xff && file[i + 1] == 0xc0);
        sof2 = sof2 || (file[i] == 0xff && file[i + 1] == 0xc2);
    }
    EXPECT_TRUE(sof0);
    EXPECT_FALSE(sof2);
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file[file.size() - 2], 0xff);
    EXPECT_EQ(file[file.size() - 1], 0xd9) << "no EOI";

    // Quality 90 scales both standard tables by 20 %: their first entries, 16 and 17, become 3.
    int tables = 0;
    for (const Segment& s : segments) {
        if (s.marker != 0xdb) continue;
        // A table takes 65 bytes: one holding the precision in its upper half and the table number
        // in its lower half, then 64 entries. One segment may carry several tables, hence the
        // inner loop.
        for (std::size_t at = s.at; at + 65 <= s.at + s.length; at += 65, ++tables) {
            EXPECT_EQ(file[at] >> 4, 0) << "16-bit quantisation table";
            // libjpeg rounds while scaling: (16 * 20 + 50) / 100 and (17 * 20 + 50) / 100 both
            // give 3 in whole numbers.
            EXPECT_EQ(file[at + 1], 3) << "table " << (file[at] & 15);
        }
    }
    EXPECT_EQ(tables, 2);

    Inspection seen;
    // Chroma smoothing is off by default, so colours are not blended across the edges of the flat
    // blocks, which would add to the error measured below.
    ASSERT_TRUE(Inspect(file, seen));
    EXPECT_TRUE(seen.sawJfif);
    EXPECT_EQ(seen.jfifMajor, 1);
    EXPECT_EQ(seen.jfifMinor, 1);
    EXPECT_EQ(seen.densityUnit, 0);
    EXPECT_EQ(seen.xDensity, 1);
    EXPECT_EQ(seen.yDensity, 1);
    EXPECT_EQ(seen.components, 3);
    EXPECT_EQ(seen.colorSpace, JCS_YCbCr);
    // Two by two for luma against one by one for chroma means that each chroma sample covers four
    // pixels.
    EXPECT_EQ(seen.hSampling[0], 2);
    EXPECT_EQ(seen.vSampling[0], 2);
    for (int c : {1, 2}) {
        EXPECT_EQ(seen.hSampling[c], 1) << c;
        EXPECT_EQ(seen.vSampling[c], 1) << c;
    }
    EXPECT_EQ(seen.width, w);
    EXPECT_EQ(seen.height, h);
    EXPECT_FALSE(seen.progressive);

    const Error e = Compare(seen.rgb, ToRgbBytes(px));
    EXPECT_LT(e.mean, 3.0);
    EXPECT_LT(e.max, 40);
}

// The suffix, such as 64x48, has only letters and digits because googletest does not accept other
// punctuation in test names.
INSTANTIATE_TEST_SUITE_P(Sizes, JpegEncoding, testing::Values(Size{64, 48}, Size{1, 1}, Size{17, 9}, Size{2, 3}, Size{33, 70}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(EncodeJpeg, WritesExactlyWhatLibjpegWritesWithTheDesktopSettings) {
    for (const Size s : {Size{64, 48}, Size{17, 9}, Size{3, 5}, Size{1, 1}}) {
        const std::vector<std::uint32_t> px = TestPicture(s.width, s.height);
        Making m;
        m.width = s.width, m.height = s.height;
        const Bytes reference = Make(m, ToRgbBytes(px));
        EXPECT_EQ(Encode(px, s.width, s.height), reference) << s.width << "x" << s.height;
        // Only the DCT changes for this second file. If it came out the same, the equality above
        // would say nothing about which DCT the encoder uses.
        if (s.width == 64) {
            // The comparison can tell the DCTs apart.
            m.dct = JDCT_ISLOW;
            EXPECT_NE(Make(m, ToRgbBytes(px)), reference);
        }
    }
}

TEST(EncodeJpeg, ReadsRowsThroughTheStride) {
    const int w = 21, h = 35, stride = 27;
    const std::vector<std::uint32_t> px = TestPicture(w, h);
    // The six extra pixels in each row are magenta. Row 1 starts at index 27, so an encoder that
    // stepped by 21 or read into the padding would produce a different file.
    std::vector<std::uint32_t> wide(std::size_t(stride * h), 0xffff00ff);
    for (int y = 0; y < h; ++y) std::copy_n(px.begin() + y * w, w, wide.begin() + y * stride);
    EXPECT_EQ(EncodeJpeg(ConstPixelBuffer{wide.data(), w, h, stride}), Encode(px, w, h));
}

TEST(EncodeJpeg, IgnoresTheTopByte) {
    std::vector<std::uint32_t> px = TestPicture(16, 16);
    const Bytes opaque = Encode(px, 16, 16);
    // Clears the top byte and leaves the colours alone, so the output must match to the byte.
    for (std::uint32_t& p : px) p &= 0x00ffffff;
    EXPECT_EQ(Encode(px, 16, 16), opaque);
}

TEST(EncodeJpeg, ABigFileComesOutWhole) {
    // Noise compresses badly: the file outgrows both the encoder's 64 KiB buffer and the room
    // it reserves at first (half a byte a pixel).
    const int w = 300, h = 200;
    std::vector<std::uint32_t> px(std::size_t(w * h));
    std::uint32_t seed = 12345;
    for (std::uint32_t& p : px) {
        // A fixed seed with wrapping unsigned arithmetic gives the same noise on each run. The
        // shift keeps the upper 24 bits, as the low bits of such a generator repeat quickly.
        seed = seed * 1664525u + 1013904223u;
        p = 0xff000000u | (seed >> 8);
    }
    const Bytes file = Encode(px, w, h);
    // 60000 pixels make this 30000 + 4096 = 34096 bytes, clearly above the half byte a pixel.
    EXPECT_GT(file.size(), std::size_t(w * h) / 2 + 4096);
    Making m;
    m.width = w, m.height = h;
    EXPECT_EQ(file, Make(m, ToRgbBytes(px)));
}

TEST(EncodeJpeg, RefusesPicturesLibjpegCannotHold) {
    const std::uint32_t pixel = 0xff000000;
    // libjpeg's limit is 65500 pixels a side, so 65501 is the first size too large in either
    // direction. Just one pixel stands behind the pointer, so the size must be refused before any
    // row is read.
    const struct {
        int w, h;
    } sizes[] = {{0, 1}, {1, 0}, {-5, 5}, {65501, 1}, {1, 65501}};
    for (const auto& s : sizes) {
        EXPECT_THROW(EncodeJpeg(ConstPixelBuffer{&pixel, s.w, s.h, 1}), EInvalidGraphic) << s.w << "x" << s.h;
    }
    EXPECT_THROW(EncodeJpeg(ConstPixelBuffer{nullptr, 4, 4, 4}), EInvalidGraphic);
}

// ---- Reading --------------------------------------------------------------------------------

TEST(DecodeJpeg, ReadsWhatTheEncoderWroteAsLibjpegDoes) {
    for (const Size s : {Size{64, 48}, Size{1, 1}, Size{17, 9}, Size{33, 70}}) {
        const std::vector<std::uint32_t> px = TestPicture(s.width, s.height);
        const Bytes file = Encode(px, s.width, s.height);
        const DecodedPicture back = DecodeJpeg(file.data(), file.size());
        ASSERT_EQ(back.width, s.width);
        ASSERT_EQ(back.height, s.height);
        ASSERT_EQ(back.pixels.size(), px.size());
        for (std::uint32_t p : back.pixels) ASSERT_EQ(p >> 24, 0xffu) << "not opaque";
        // libjpeg's defaults, smooth chroma included, give exactly the same colours.
        Inspection seen;
        // Smoothing is switched on here, unlike in the encoder test, because the decoder is
        // expected to match libjpeg's default upsampling exactly.
        ASSERT_TRUE(Inspect(file, seen, true));
        EXPECT_EQ(ToRgbBytes(back.pixels), seen.rgb) << s.width << "x" << s.height;
        EXPECT_LT(Compare(ToRgbBytes(back.pixels), ToRgbBytes(px)).mean, 3.0) << s.width << "x" << s.height;
    }
}

// Other kinds of file, made with libjpeg at a high quality so that the colours come back nearly exact.
struct Kind {
    const char* name;
    Making making;
    std::vector<std::uint8_t> sample;  // one pixel's samples, repeated over the picture
    // The colour as 0xAARRGGBB, which each decoded pixel must match to within 3 per channel.
    std::uint32_t expected;
};

std::vector<Kind> Kinds() {
    // 24 by 20 is not a multiple of 16 either way, so files with halved chroma also have partly
    // filled MCUs at the edges.
    auto make = [](int components, J_COLOR_SPACE input, J_COLOR_SPACE stored, bool adobe, bool progressive = false) {
        Making m;
        m.width = 24, m.height = 20, m.components = components, m.input = input, m.stored = stored;
        m.adobeMarker = adobe, m.progressive = progressive, m.quality = 100;
        return m;
    };
    // With inverted inks a channel is ink * black / 255. For 0, 255, 255, 128 that gives 0, 128,
    // 128, or 0xff008080. In the plain file 0 means no ink, so 0, 255, 0, 0 is full magenta and
    // gives 0xffff00ff.
    return {
        {"Greyscale", make(1, JCS_GRAYSCALE, JCS_GRAYSCALE, false), {0x5a}, 0xff5a5a5a},
        {"YCbCr", make(3, JCS_RGB, JCS_YCbCr, false), {0xc0, 0x40, 0x20}, 0xffc04020},
        {"StoredAsRgb", make(3, JCS_RGB, JCS_RGB, true), {0x20, 0xa0, 0xe0}, 0xff20a0e0},
        {"Progressive", make(3, JCS_RGB, JCS_YCbCr, false, true), {0x10, 0x80, 0x30}, 0xff108030},
        // Adobe's writers store the inks inverted: 255 is no ink.
        {"AdobeCmyk", make(4, JCS_CMYK, JCS_CMYK, true), {255, 0, 0, 255}, 0xffff0000},
        {"AdobeCmykWithBlack", make(4, JCS_CMYK, JCS_CMYK, true), {0, 255, 255, 128}, 0xff008080},
        {"PlainCmyk", make(4, JCS_CMYK, JCS_CMYK, false), {0, 255, 0, 0}, 0xffff00ff},
        {"AdobeYcck", make(4, JCS_CMYK, JCS_YCCK, true), {255, 255, 0, 255}, 0xffffff00},
    };
}

class JpegKinds : public testing::TestWithParam<Kind> {};

TEST_P(JpegKinds, DecodeToTheirColour) {
    const Kind& k = GetParam();
    Bytes samples;
    // Repeats the sample once per pixel. A flat picture has no edges to distort, which is what
    // allows the tight tolerance below.
    for (int i = 0; i < k.making.width * k.making.height; ++i) samples.insert(samples.end(), k.sample.begin(), k.sample.end());
    const Bytes file = Make(k.making, samples);
    ASSERT_FALSE(file.empty());
    const DecodedPicture picture = DecodeJpeg(file.data(), file.size());
    ASSERT_EQ(picture.width, k.making.width);
    ASSERT_EQ(picture.height, k.making.height);
    ASSERT_EQ(picture.pixels.size(), std::size_t(picture.width * picture.height));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t p = picture.pixels[i];
        ASSERT_EQ(p >> 24, 0xffu) << i;
        // Compares red, green and blue in turn. An expected 0x5a, or 90, accepts 87 to 93.
        for (int shift : {16, 8, 0})
            ASSERT_NEAR(int((p >> shift) & 0xff), int((k.expected >> shift) & 0xff), 3)
                << "pixel " << i << " is " << std::hex << p << ", not " << k.expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegKinds, testing::ValuesIn(Kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Damaged data ---------------------------------------------------------------------------

Bytes Valid() { return Encode(TestPicture(64, 48), 64, 48); }

// The minimum keeps a large n from lengthening the data, since resize would append zeros.
Bytes Cut(Bytes b, std::size_t n) {
    b.resize(std::min(n, b.size()));
    return b;
}

// A SOF0 whose size is patched to `w` x `h`.
Bytes Resized(int w, int h) {
    Bytes b = Valid();
    const std::vector<Segment> segments = Segments(b);
    const Segment* sof = Find(segments, 0xc0);
    if (!sof) return {};
    // The SOF0 contents begin with a precision byte, followed by the height and then the width,
    // both big-endian. A height of 65000, 0xfde8, is written as 0xfd and 0xe8. The coded scan
    // still holds the 64 by 48 picture.
    b[sof->at + 1] = std::uint8_t(h >> 8), b[sof->at + 2] = std::uint8_t(h);
    b[sof->at + 3] = std::uint8_t(w >> 8), b[sof->at + 4] = std::uint8_t(w);
    return b;
}

struct Broken {
    const char* name;
    Bytes data;
};

// Runs while googletest registers the tests, outside any test body, so a segment that is not found
// leads to a fallback offset instead of an assertion.
std::vector<Broken> Brokens() {
    const Bytes valid = Valid();
    const std::vector<Segment> segments = Segments(valid);
    const Segment* sos = Find(segments, 0xda);
    // Offset of the first byte of coded data, just behind the SOS header. The cuts and the flipped
    // bytes below are placed relative to it.
    const std::size_t scan = sos ? sos->at + sos->length : valid.size() / 2;
    Bytes garbage(300);
    std::uint32_t seed = 99;
    for (std::uint8_t& b : garbage) {
        seed = seed * 1103515245u + 12345u;
        b = std::uint8_t(seed >> 16);
    }
    Bytes garbageAfterSoi = garbage;
    // Gives the noise a valid start, so that it gets past a check of the first two bytes.
    garbageAfterSoi[0] = 0xff, garbageAfterSoi[1] = 0xd8;
    Bytes flipped = valid;
    // Leaves the first ten coded bytes and the closing EOI as they were, so the damage lies only
    // inside the scan.
    for (std::size_t i = scan + 10; i < valid.size() - 2; i += 7) flipped[i] = 0xff;  // markers in the entropy data
    const std::uint32_t pixel = 0xff102030;
    // libjpeg alone merely warns when a scan ends early and fills in the rest, so the cut files
    // pass only if the decoder treats that as an error. 65000 by 65000 keeps each side under
    // libjpeg's limit but asks for 4225000000 pixels, so there the total has to be refused.
    return {
        {"OneByte", {0xff}},
        {"SoiOnly", {0xff, 0xd8}},
        {"SoiEoi", {0xff, 0xd8, 0xff, 0xd9}},
        {"Garbage", garbage},
        {"GarbageAfterSoi", garbageAfterSoi},
        {"ABitmap", EncodeBmp(ConstPixelBuffer{&pixel, 1, 1, 1}, 24)},
        {"CutAfterTheHeaders", Cut(valid, scan)},
        {"CutInTheFirstHeader", Cut(valid, 10)},
        {"CutInTheTables", Cut(valid, segments.size() > 2 ? segments[2].at + 5 : 30)},
        {"CutInTheScan", Cut(valid, scan + (valid.size() - scan) / 2)},
        {"CutBeforeTheLastBytesOfTheScan", Cut(valid, valid.size() - 6)},
        {"MarkersInTheScan", flipped},
        {"ZeroWidth", Resized(0, 48)},
        {"ZeroHeight", Resized(64, 0)},
        {"MorePixelsThanAllowed", Resized(65000, 65000)},
    };
}

class JpegBroken : public testing::TestWithParam<Broken> {};

TEST_P(JpegBroken, IsRejectedWithALibjpegErrorNumber) {
    const Bytes& data = GetParam().data;
    // Resized returns nothing when it finds no SOF0, and empty input would be rejected for the
    // wrong reason.
    ASSERT_FALSE(data.empty());
    try {
        DecodeJpeg(data.data(), data.size());
        FAIL() << "decoded";
    } catch (const EInvalidGraphic& e) {
        // rfind with position 0 can match only at the start, so this is a prefix test. An
        // exception of another type is not caught here and fails the test.
        EXPECT_EQ(std::string(e.what()).rfind("JPEG error #", 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegBroken, testing::ValuesIn(Brokens()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeJpeg, EmptyAndNullDataAreRejected) {
    const std::uint8_t byte = 0xff;
    // A usable pointer with length 0 must be refused by its length.
    EXPECT_THROW(DecodeJpeg(&byte, 0), EInvalidGraphic);
    EXPECT_THROW(DecodeJpeg(nullptr, 0), EInvalidGraphic);
}

// Every cut of a valid file is rejected, wherever it falls; none may crash or end the program.
TEST(DecodeJpeg, EveryShorterPrefixOfAValidFileIsRejected) {
    const Bytes valid = Encode(TestPicture(17, 9), 17, 9);
    // Shows that the whole file decodes, so the failures in the loop come from the cut alone. The
    // longest prefix lacks just the last byte of EOI.
    ASSERT_NO_THROW(DecodeJpeg(valid.data(), valid.size()));
    for (std::size_t n = 1; n < valid.size(); ++n) {
        // Copied into a vector of its own, so the bytes behind the cut are not there to be read by
        // mistake.
        const Bytes cut(valid.begin(), valid.begin() + std::ptrdiff_t(n));
        EXPECT_THROW(DecodeJpeg(cut.data(), cut.size()), EInvalidGraphic) << "cut to " << n << " bytes";
    }
}

TEST(DecodeJpeg, PatchedSizesStillDecodeWhenSmall) {
    // The size patch alone leaves a readable file, so the rejections above are about the size.
    const Bytes b = Resized(64, 48);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(DecodeJpeg(b.data(), b.size()).width, 64);
}

}  // namespace
