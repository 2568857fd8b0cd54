// Saving a full-screen picture as JPEG: EncodeJpeg alone, and EncodeJpeg plus writing the file,
// at 1920x1080 and 3840x2160. The picture looks like a desktop: a gradient background, windows
// with title bars, text-like sharp detail on flat white, a smooth photo-like area, a taskbar.
//
// Helper modes for bench/jpeg-vs-cjpeg.sh, which compares the encoder with libjpeg's cjpeg:
//   JpegSave --write-ppm FILE W H      writes that picture as a binary PPM
//   JpegSave --encode-ppm IN OUT       reads a binary PPM and writes it with EncodeJpeg
//   JpegSave --time-encode W H RUNS    prints the median milliseconds of EncodeJpeg, in process
// Anything else is handed to Google Benchmark.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/Jpeg.h"

namespace {

// Pixels lie row by row from the top as 0xffRRGGBB with no padding between rows. Buffer() only
// borrows them, so its result must not outlive the picture or a resize of the vector.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    ConstPixelBuffer Buffer() const { return ConstPixelBuffer{pixels.data(), width, height, width}; }
};

// Without the clamp, a value below 0 or above 255 would spill into the neighbouring channels.
// Rgb(300, -5, 16) gives 0xffff0010.
std::uint32_t Rgb(int r, int g, int b) {
    auto clamp = [](int v) { return std::uint32_t(std::min(255, std::max(0, v))); };
    return 0xff000000u | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

// A fixed bit mixer in place of a random generator: equal input gives equal output, so each run
// encodes the same picture. Zero stays zero.
std::uint32_t Hash(std::uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352du;
    v ^= v >> 15;
    v *= 0x846ca68bu;
    return v ^ (v >> 16);
}

// The picture must outlive the painter and have its pixels sized before the first drawing call.
class Painter {
public:
    explicit Painter(Picture& p) : p_(p) {}

    void Fill(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, p_.width), y1 = std::min(y1, p_.height);
        // The right and bottom edges are exclusive. A rectangle outside the picture can end up
        // with x1 below x0 after clipping: 1930 to 1950 in a 1920 wide picture becomes 1930 to
        // 1920. Raising the end to x0 makes that an empty range.
        for (int y = y0; y < y1; ++y) std::fill(Row(y) + x0, Row(y) + std::max(x0, x1), colour);
    }

    void Frame(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        Fill(x0, y0, x1, y0 + 1, colour);
        Fill(x0, y1 - 1, x1, y1, colour);
        Fill(x0, y0, x0 + 1, y1, colour);
        Fill(x1 - 1, y0, x1, y1, colour);
    }

    // Lines of made-up glyphs, 5x8 cells scaled by `scale`, each glyph a fixed pattern of its code.
    void Text(int x0, int y0, int x1, int y1, int scale, std::uint32_t ink, std::uint32_t seed) {
        // A cell is five glyph columns and one blank one, and a line has five blank rows below its
        // glyphs. Scale 2 gives cells of 12x16 and a line every 26 pixels.
        const int cellW = 6 * scale, cellH = 8 * scale, lineH = 13 * scale;
        int line = 0;
        for (int top = y0; top + cellH <= y1; top += lineH, ++line) {
            // Lines get uneven lengths, from none to one less than the cells that fit. The max
            // avoids a modulo by zero when the area is narrower than a cell.
            const int length = int(Hash(seed + std::uint32_t(line)) % std::uint32_t(std::max(1, (x1 - x0) / cellW)));
            for (int i = 0; i < length; ++i) {
                const std::uint32_t code = Hash(seed * 131u + std::uint32_t(line * 977 + i));
                if (code % 7 == 0) continue;  // a space between words
                // Only 64 different patterns exist, so shapes recur across the text as letters do.
                const std::uint32_t glyph = Hash(code % 64u);
                const int left = x0 + i * cellW;
                // The 40 dots of a glyph read a 32-bit pattern, so the last eight repeat the first
                // eight: row 6, column 2 is dot 32 and reads bit 0 again.
                for (int gy = 0; gy < 8; ++gy)
                    for (int gx = 0; gx < 5; ++gx)
                        if ((glyph >> ((gy * 5 + gx) % 32)) & 1)
                            Fill(left + gx * scale, top + gy * scale, left + (gx + 1) * scale, top + (gy + 1) * scale, ink);
            }
        }
    }

    void Photo(int x0, int y0, int x1, int y1) {
        for (int y = std::max(y0, 0); y < std::min(y1, p_.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, p_.width); ++x) {
                // Measured from the unclipped corner, so clipping at the picture's edge does not
                // shift the pattern.
                const double u = double(x - x0) / (x1 - x0), v = double(y - y0) / (y1 - y0);
                const double wave = std::sin(u * 9.0 + std::cos(v * 7.0) * 2.0) * std::cos(v * 5.0 - u * 3.0);
                // Noise from -4 to 4, added equally to the three channels, so it varies the
                // brightness rather than the hue.
                const int grain = int(Hash(std::uint32_t(y * 65537 + x)) % 9) - 4;
                Row(y)[x] = Rgb(int(90 + 80 * wave + 60 * v) + grain, int(120 + 60 * wave - 40 * u) + grain,
                                int(70 + 100 * u * v + 40 * wave) + grain);
            }
    }

    // Does no bounds check; callers keep y and their x offsets inside the picture.
    std::uint32_t* Row(int y) { return p_.pixels.data() + std::size_t(y) * std::size_t(p_.width); }

private:
    Picture& p_;
};

// Paints back to front, so the order of the calls decides what stays visible. Windows are placed
// by fractions of the size, while their details are multiples of s.
Picture ScreenPicture(int w, int h) {
    Picture p;
    p.width = w, p.height = h;
    p.pixels.resize(std::size_t(w) * std::size_t(h));
    Painter paint(p);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) paint.Row(y)[x] = Rgb(32 + 160 * x / w, 48 + 100 * y / h, 96 + 96 * (w - x) / w);

    // Whole steps only: 1920 and 2560 give 1, 3840 gives 2, and the max keeps narrower pictures at
    // 1.
    const int s = std::max(1, w / 1920);  // the desktop's scale factor
    struct Window {
        double x0, y0, x1, y1;
        bool photo;
    };
    // The windows overlap, and later entries cover earlier ones. At a width of 1920 the first
    // spans columns 76 to 998.
    const Window windows[] = {{0.04, 0.05, 0.52, 0.70, false}, {0.40, 0.12, 0.95, 0.62, false},
                              {0.10, 0.55, 0.45, 0.90, true}, {0.58, 0.58, 0.97, 0.91, false}};
    // Multiplied by 7, 11 or 13 below, so that titles, side panels and bodies all get different
    // text.
    std::uint32_t seed = 1;
    for (const Window& win : windows) {
        const int x0 = int(win.x0 * w), y0 = int(win.y0 * h), x1 = int(win.x1 * w), y1 = int(win.y1 * h);
        const int title = 28 * s;
        paint.Fill(x0 + 6 * s, y0 + 6 * s, x1 + 6 * s, y1 + 6 * s, Rgb(20, 24, 40));  // shadow
        paint.Fill(x0, y0, x1, y1, Rgb(246, 246, 244));
        // Dividing by s keeps the gradient's range when the bar grows: green runs from 80 to 134
        // over 28 rows, or to 135 over 56.
        for (int y = y0; y < y0 + title; ++y) paint.Fill(x0, y, x1, y + 1, Rgb(40, 80 + (y - y0) * 2 / s, 170));
        paint.Text(x0 + 8 * s, y0 + 8 * s, x0 + (x1 - x0) / 2, y0 + title, s, Rgb(255, 255, 255), seed * 7);
        for (int b = 1; b <= 3; ++b) {
            const int left = x1 - b * 26 * s;
            paint.Fill(left, y0 + 5 * s, left + 18 * s, y0 + 23 * s, Rgb(200, 60 * b, 60));  // title bar buttons
        }
        paint.Frame(x0, y0, x1, y1, Rgb(90, 90, 100));
        if (win.photo) {
            paint.Photo(x0 + 4 * s, y0 + title + 4 * s, x1 - 4 * s, y1 - 4 * s);
        } else {
            // Starts one pixel in and stops one short of the bottom, because the frame is already
            // drawn and would be painted over.
            paint.Fill(x0 + 1, y0 + title, x0 + 180 * s, y1 - 1, Rgb(228, 232, 238));  // a side panel
            paint.Text(x0 + 10 * s, y0 + title + 10 * s, x0 + 170 * s, y1 - 10 * s, s, Rgb(60, 60, 70), seed * 11);
            paint.Text(x0 + 190 * s, y0 + title + 10 * s, x1 - 10 * s, y1 - 10 * s, s, Rgb(20, 20, 20), seed * 13);
        }
        ++seed;
    }
    const int bar = 40 * s;
    paint.Fill(0, h - bar, w, h, Rgb(30, 32, 38));
    for (int i = 0; i < 12; ++i) {
        const std::uint32_t icon = Rgb(60 + 15 * i, 200 - 12 * i, 120 + 9 * i);
        paint.Fill((10 + 44 * i) * s, h - bar + 6 * s, (38 + 44 * i) * s, h - 6 * s, icon);
    }
    paint.Text(w - 120 * s, h - bar + 14 * s, w - 10 * s, h, s, Rgb(230, 230, 230), 99);
    return p;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, since buffered bytes may fail to reach the file only then.
    return std::fclose(f) == 0 && ok;
}

bool WritePpm(const std::string& path, const Picture& p) {
    const std::string header = "P6\n" + std::to_string(p.width) + " " + std::to_string(p.height) + "\n255\n";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    bytes.reserve(bytes.size() + p.pixels.size() * 3);
    for (std::uint32_t px : p.pixels) {
        bytes.push_back(std::uint8_t(px >> 16));
        bytes.push_back(std::uint8_t(px >> 8));
        bytes.push_back(std::uint8_t(px));
    }
    return WriteFile(path, bytes);
}

// Reads a binary PPM with a maximum value of 255, as WritePpm writes it, a strip at a time as
// cjpeg does, so that only the picture itself takes memory.
bool ReadPpm(const std::string& path, Picture& p) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // Skips white space and # comments, then reads one number. Returns -1 if there is no digit or
    // something other than white space follows. The limit on v stops an overlong number before it
    // overflows. Just one character is consumed after the digits, so after the third number the
    // stream stands on the first pixel byte, even if that byte looks like a space.
    auto number = [f]() -> long {
        int c = std::getc(f);
        while (c == '#' || std::isspace(c)) {
            if (c == '#')
                while (c != '\n' && c != EOF) c = std::getc(f);
            c = std::getc(f);
        }
        long v = 0;
        for (; std::isdigit(c) && v < 1000000; c = std::getc(f)) v = v * 10 + (c - '0');
        return std::isspace(c) ? v : -1;  // one white-space character ends the number
    };
    bool ok = std::getc(f) == 'P' && std::getc(f) == '6';
    // The initialisers run from left to right, which matches the order of the fields in the
    // header.
    const long w = ok ? number() : -1, h = ok ? number() : -1, max = ok ? number() : -1;
    ok = ok && w > 0 && h > 0 && w <= 65500 && h <= 65500 && max == 255;
    if (ok) {
        p.width = int(w), p.height = int(h);
        p.pixels.resize(std::size_t(w) * std::size_t(h));
        const int strip = 64;
        std::vector<std::uint8_t> rows(std::size_t(w) * 3 * strip);
        for (int y = 0; ok && y < h; y += strip) {
            // The last strip may be shorter: 1080 rows make 16 strips of 64 and one of 56.
            const int n = int(std::min<long>(strip, h - y));
            // fread counts whole rows here, so a truncated file ends the loop with false. The
            // picture is then only partly filled and must not be used.
            ok = std::fread(rows.data(), std::size_t(w) * 3, std::size_t(n), f) == std::size_t(n);
            const std::uint8_t* in = rows.data();
            std::uint32_t* out = p.pixels.data() + std::size_t(y) * std::size_t(w);
            for (std::size_t i = 0; ok && i < std::size_t(w) * std::size_t(n); ++i, in += 3)
                out[i] = 0xff000000u | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
        }
    }
    std::fclose(f);
    return ok;
}

// Both pictures are painted on the first call, which the benchmarks make before their timed loops.
// Any size other than 1920x1080 gets the larger picture, so a new size in the Args needs its own
// picture here.
const Picture& CachedPicture(int w, int h) {
    static Picture hd = ScreenPicture(1920, 1080), uhd = ScreenPicture(3840, 2160);
    return w == 1920 && h == 1080 ? hd : uhd;
}

void EncodeJpegInMemory(benchmark::State& state) {
    const Picture& p = CachedPicture(int(state.range(0)), int(state.range(1)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> file = EncodeJpeg(p.Buffer());
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_kB"] = double(bytes) / 1000.0;
    // Items are pixels, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * p.width * p.height);
}

void SaveJpegFile(benchmark::State& state) {
    const Picture& p = CachedPicture(int(state.range(0)), int(state.range(1)));
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps benchmarks running at the same time from writing to each other's file.
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/inkvara-bench-" + std::to_string(getpid()) + ".jpg";
    for (auto _ : state) {
        if (!WriteFile(path, EncodeJpeg(p.Buffer()))) {
            state.SkipWithError(("cannot write " + path).c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * p.width * p.height);
}

BENCHMARK(EncodeJpegInMemory)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(SaveJpegFile)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Returns 2, which tells a wrong command line apart from the 1 of a failed read or write.
int Usage() {
    std::fprintf(stderr,
                 "usage: JpegSave --write-ppm FILE W H | --encode-ppm IN OUT | --time-encode W H RUNS\n"
                 "       JpegSave [benchmark options]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--write-ppm") {
        if (argc != 5) return Usage();
        const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
        // atoi gives 0 for text that is not a number, so this rejects that as well.
        if (w <= 0 || h <= 0) return Usage();
        return WritePpm(argv[2], ScreenPicture(w, h)) ? 0 : 1;
    }
    if (mode == "--encode-ppm") {
        if (argc != 4) return Usage();
        Picture p;
        if (!ReadPpm(argv[2], p)) {
            std::fprintf(stderr, "cannot read %s as a binary PPM\n", argv[2]);
            return 1;
        }
        return WriteFile(argv[3], EncodeJpeg(p.Buffer())) ? 0 : 1;
    }
    if (mode == "--time-encode") {
        if (argc != 5) return Usage();
        const int w = std::atoi(argv[2]), h = std::atoi(argv[3]), runs = std::atoi(argv[4]);
        if (w <= 0 || h <= 0 || runs <= 0) return Usage();
        const Picture p = ScreenPicture(w, h);
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<std::uint8_t> file = EncodeJpeg(p.Buffer());
            // The clock is read before the vector is freed, so freeing it is not counted.
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(file.data());
        }
        std::sort(ms.begin(), ms.end());
        // With an even number of runs this is the upper of the two middle values: index 2 of 4.
        std::printf("%.2f\n", ms[ms.size() / 2]);
        return 0;
    }
    // Initialize takes the options it knows out of argv; whatever is left is reported and ends the
    // program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
