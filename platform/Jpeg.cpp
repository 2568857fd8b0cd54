#include "platform/Jpeg.h"

// clang-format off
#include <cstdio>  // libjpeg wants <stdio.h> before jpeglib.h
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <new>
#include <csetjmp>
#include <string>

#include "platform/Exceptions.h"

// libjpeg reports errors through error_exit, which must not return. It longjmps back to the
// setjmp in one of the Run* functions below. Those functions keep every object that has a
// destructor in their caller, so that the jump skips no destructor, and libjpeg's state lives
// outside their frame, so that it is still valid after the jump.

namespace {

constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 28;
constexpr int kStripRows = 16;  // one row of MCUs at 2x2 subsampling

struct ErrorContext {
    jpeg_error_mgr mgr;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    int code;
};

[[noreturn]] void NoMemory() { throw EOutOfResources("Not enough storage is available to process this command"); }

[[noreturn]] void Fail(int code) {
    if (code == JERR_OUT_OF_MEMORY) NoMemory();
    throw EInvalidGraphic("JPEG error #" + std::to_string(code));
}

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    ErrorContext* context = reinterpret_cast<ErrorContext*>(cinfo->err);
    context->code = cinfo->err->msg_code;
    std::longjmp(context->jump, 1);
}

// libjpeg carries on after these warnings, filling in grey; a file that is cut short, out of
// step or with corrupt entropy data is reported as damaged instead.
void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    switch (cinfo->err->msg_code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_MUST_RESYNC:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE: ErrorExit(cinfo);
        default: ++cinfo->err->num_warnings;
    }
}

void OutputMessage(j_common_ptr) {}

void InstallErrorManager(ErrorContext& context) {
    jpeg_std_error(&context.mgr);
    context.mgr.error_exit = ErrorExit;
    context.mgr.emit_message = EmitMessage;
    context.mgr.output_message = OutputMessage;
    context.code = 0;
}

// libjpeg writes into a small fixed buffer, which is appended to the output whenever it fills:
// the output's memory, reserved in advance, is only touched as far as the file goes.
struct VectorDestination {
    jpeg_destination_mgr mgr;  // first, as with ErrorContext
    std::vector<std::uint8_t>* out;
    std::uint8_t* chunk;
    std::size_t chunkSize;
};

void Append(j_compress_ptr cinfo, std::size_t bytes) {
    VectorDestination* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    bool appended = true;
    try {
        d->out->insert(d->out->end(), d->chunk, d->chunk + bytes);
    } catch (...) {
        appended = false;
    }
    if (!appended) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 10);
}

void InitDestination(j_compress_ptr cinfo) {
    VectorDestination* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    d->mgr.next_output_byte = d->chunk;
    d->mgr.free_in_buffer = d->chunkSize;
}

boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
    Append(cinfo, reinterpret_cast<VectorDestination*>(cinfo->dest)->chunkSize);  // the whole buffer is full
    InitDestination(cinfo);
    return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
    VectorDestination* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    Append(cinfo, d->chunkSize - d->mgr.free_in_buffer);
}

struct Compressor {
    ErrorContext error;
    jpeg_compress_struct cinfo;
    VectorDestination dest;
};

// Converts `rows` rows from 0xffRRGGBB to R,G,B bytes. Reading the picture is what takes the time
// here; this plain loop keeps up with memory, where word-assembling variants measured slower.
void ToRgb(const ConstPixelBuffer& src, int firstRow, int rows, std::uint8_t* out) {
    for (int y = firstRow; y < firstRow + rows; ++y) {
        const std::uint32_t* in = src.pixels + std::ptrdiff_t(y) * src.stride;
        for (int x = 0; x < src.width; ++x, out += 3) {
            const std::uint32_t p = in[x];
            out[0] = std::uint8_t(p >> 16);
            out[1] = std::uint8_t(p >> 8);
            out[2] = std::uint8_t(p);
        }
    }
}

bool RunCompress(Compressor& c, const ConstPixelBuffer& src, std::uint8_t* rgb) {
    InstallErrorManager(c.error);
    c.cinfo.err = &c.error.mgr;
    if (setjmp(c.error.jump)) return false;
    jpeg_create_compress(&c.cinfo);
    c.dest.mgr.init_destination = InitDestination;
    c.dest.mgr.empty_output_buffer = EmptyOutputBuffer;
    c.dest.mgr.term_destination = TermDestination;
    c.cinfo.dest = &c.dest.mgr;

    c.cinfo.image_width = JDIMENSION(src.width);
    c.cinfo.image_height = JDIMENSION(src.height);
    c.cinfo.input_components = 3;
    c.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.cinfo);
    jpeg_set_quality(&c.cinfo, 90, TRUE);
    c.cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&c.cinfo, TRUE);

    const std::size_t rowBytes = std::size_t(src.width) * 3;
    JSAMPROW rows[kStripRows];
    for (int i = 0; i < kStripRows; ++i) rows[i] = rgb + std::size_t(i) * rowBytes;
    while (c.cinfo.next_scanline < c.cinfo.image_height) {
        const int first = int(c.cinfo.next_scanline);
        const int count = std::min(kStripRows, src.height - first);
        ToRgb(src, first, count, rgb);
        JDIMENSION done = 0;
        while (done < JDIMENSION(count)) done += jpeg_write_scanlines(&c.cinfo, rows + done, JDIMENSION(count) - done);
    }
    jpeg_finish_compress(&c.cinfo);
    return true;
}

struct Decompressor {
    ErrorContext error;
    jpeg_decompress_struct cinfo;
};

// Turns CMYK bytes, as read into the pixels' own memory, into 0xffRRGGBB in place. Adobe's
// writers store the inks inverted.
void CmykToPixels(std::uint32_t* pixels, std::size_t count, bool inverted) {
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t c = bytes[4 * i], m = bytes[4 * i + 1], y = bytes[4 * i + 2], k = bytes[4 * i + 3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        const std::uint32_t r = (c * k + 127) / 255, g = (m * k + 127) / 255, b = (y * k + 127) / 255;
        pixels[i] = 0xff000000u | (r << 16) | (g << 8) | b;
    }
}

// Spreads R,G,B bytes at the start of each row's memory out to 0xffRRGGBB, from the right so
// that no byte is overwritten before it is read.
[[maybe_unused]] void RgbToPixels(std::uint32_t* row, std::size_t count) {
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(row);
    for (std::size_t i = count; i-- > 0;) {
        const std::uint32_t r = bytes[3 * i], g = bytes[3 * i + 1], b = bytes[3 * i + 2];
        row[i] = 0xff000000u | (r << 16) | (g << 8) | b;
    }
}

bool RunDecompress(Decompressor& d, const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
    InstallErrorManager(d.error);
    d.cinfo.err = &d.error.mgr;
    if (setjmp(d.error.jump)) return false;
    jpeg_create_decompress(&d.cinfo);
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    if (std::uint64_t(d.cinfo.image_width) * d.cinfo.image_height > kMaxPixels) {
        d.error.code = JERR_IMAGE_TOO_BIG;
        return false;
    }

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
#if defined(JCS_ALPHA_EXTENSIONS) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const J_COLOR_SPACE direct = JCS_EXT_BGRA;  // exactly the bytes of 0xffRRGGBB in memory
    const int directComponents = 4;
#else
    const J_COLOR_SPACE direct = JCS_RGB;
    const int directComponents = 3;
#endif
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : direct;
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_components != (cmyk ? 4 : directComponents)) ERREXIT(&d.cinfo, JERR_CONVERSION_NOTIMPL);

    const std::size_t width = d.cinfo.output_width;
    picture.width = int(d.cinfo.output_width);
    picture.height = int(d.cinfo.output_height);
    // Rows are added as they are decoded, so that a short file never touches the whole picture.
    picture.pixels.reserve(width * d.cinfo.output_height);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const std::size_t first = d.cinfo.output_scanline;
        const std::size_t count = std::min<std::size_t>(kStripRows, d.cinfo.output_height - first);
        picture.pixels.resize((first + count) * width);
        JSAMPROW rows[kStripRows];
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(picture.pixels.data() + (first + i) * width);
        const JDIMENSION got = jpeg_read_scanlines(&d.cinfo, rows, JDIMENSION(count));
        if (got == 0) ERREXIT(&d.cinfo, JERR_INPUT_EOF);
        picture.pixels.resize((first + got) * width);
        if (cmyk) {
            CmykToPixels(picture.pixels.data() + first * width, got * width, d.cinfo.saw_Adobe_marker);
        } else if (directComponents == 3) {
            for (std::size_t i = 0; i < got; ++i) RgbToPixels(picture.pixels.data() + (first + i) * width, width);
        }
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const ConstPixelBuffer& src) {
    if (src.width <= 0 || src.height <= 0 || !src.pixels) Fail(JERR_EMPTY_IMAGE);
    if (src.width > JPEG_MAX_DIMENSION || src.height > JPEG_MAX_DIMENSION) Fail(JERR_IMAGE_TOO_BIG);
    std::vector<std::uint8_t> out, rgb, chunk;
    try {
        // Screen pictures come to well under a byte a pixel; only the pages written are touched.
        out.reserve(std::min<std::size_t>(std::size_t(src.width) * std::size_t(src.height) / 2 + 4096, std::size_t(64) << 20));
        rgb.resize(std::size_t(src.width) * 3 * kStripRows);
        chunk.resize(std::size_t(1) << 16);
    } catch (const std::bad_alloc&) {
        NoMemory();
    }
    Compressor c{};
    c.dest.out = &out;
    c.dest.chunk = chunk.data();
    c.dest.chunkSize = chunk.size();
    const bool ok = RunCompress(c, src, rgb.data());
    jpeg_destroy_compress(&c.cinfo);
    if (!ok) Fail(c.error.code);
    return out;
}

DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) Fail(JERR_INPUT_EMPTY);
    DecodedPicture picture;
    Decompressor d{};
    bool ok;
    try {
        ok = RunDecompress(d, data, size, picture);
    } catch (const std::bad_alloc&) {  // the picture's memory
        jpeg_destroy_decompress(&d.cinfo);
        NoMemory();
    }
    jpeg_destroy_decompress(&d.cinfo);
    if (!ok) Fail(d.error.code);
    return picture;
}
