// Opening the screen pen, as the launcher does once its 80 ms timer has fired: create the window,
// show it (two screen grabs, the picture copies, maximising) and wait for its first paint; once
// as it is opened again and again, once as if each open were the program's first. Also the big
// pieces alone: one full-screen grab, one full-screen bitmap copy, one repaint.
//
// Needs a real X display (bench/run.sh starts one); under the offscreen test platform the grabs
// would measure the test desktop composer instead.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "bench/ScreenPenBench.h"
#include "platform/qt/ScreenGrab.h"

namespace {

using bench::Clock;
using bench::CloseScreenPen;
using bench::PaintWatcher;
using bench::Seconds;
using bench::WaitForPaint;

// A fast grab is only worth measuring if it reads what the toolkit reads: compares a grab of all
// but the last row and a grab of an inner rectangle with the toolkit's own. Neither has the size
// of the screen, so the memory kept from them does not serve the first open measured below.
bool GrabMatchesToolkit() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const int W = Screen->Width();
    const int H = Screen->Height();
    for (const TRect& r : {Rect(0, 0, W, H - 1), Rect(W / 3, H / 4, W / 3 + 701, H / 4 + 577)}) {
        const QImage ours = GrabScreen(r);
        const QImage toolkit =
            screen->grabWindow(0, r.Left, r.Top, r.Width(), r.Height()).toImage().convertToFormat(QImage::Format_RGB32);
        if (ours.size() != toolkit.size() || ours.format() != toolkit.format()) {
            std::fprintf(stderr, "the grab of %dx%d at %d,%d has another size or format than the toolkit's\n",
                         r.Width(), r.Height(), r.Left, r.Top);
            return false;
        }
        for (int y = 0; y < ours.height(); ++y)
            if (std::memcmp(ours.constScanLine(y), toolkit.constScanLine(y), std::size_t(ours.width()) * 4) != 0) {
                std::fprintf(stderr, "the grab of %dx%d at %d,%d differs from the toolkit's in row %d\n", r.Width(),
                             r.Height(), r.Left, r.Top, y);
                return false;
            }
    }
    return true;
}

// The time of the first open in this process, before any memory of earlier grabs was kept.
double firstOpenMs = -1;

// Opens the screen pen; with `coldMemory` each time as if it were the first open of the program,
// without the memory kept from the grabs of the one before.
void OpenScreenPen(benchmark::State& state, bool coldMemory) {
    double create = 0, show = 0, paint = 0;
    for (auto _ : state) {
        if (coldMemory) ReleaseKeptScreenMemory();
        PaintWatcher watcher;
        const Clock::time_point t0 = Clock::now();
        Form1 = NewForm<TForm1>(Application);
        Form1->Image1->Widget()->installEventFilter(&watcher);
        const Clock::time_point t1 = Clock::now();
        Form1->Show();
        const Clock::time_point t2 = Clock::now();
        const bool painted = WaitForPaint(watcher);
        const Clock::time_point t3 = Clock::now();
        state.SetIterationTime(Seconds(t0, t3));
        if (firstOpenMs < 0) firstOpenMs = Seconds(t0, t3) * 1e3;
        create += Seconds(t0, t1);
        show += Seconds(t1, t2);
        paint += Seconds(t2, t3);
        Form1->Image1->Widget()->removeEventFilter(&watcher);
        if (!painted) {
            state.SkipWithError("the screen pen was not painted within 5 s");
            break;
        }
        if (!CloseScreenPen()) {
            state.SkipWithError("the screen pen was not freed within 5 s");
            break;
        }
    }
    // Milliseconds per open spent in each step.
    const double n = double(state.iterations());
    if (n > 0) {
        state.counters["create_ms"] = create * 1e3 / n;
        state.counters["show_ms"] = show * 1e3 / n;
        state.counters["paint_ms"] = paint * 1e3 / n;
    }
    state.counters["pixels"] = double(Screen->Width()) * Screen->Height();
    state.counters["first_open_ms"] = firstOpenMs;
}

void BM_OpenScreenPen(benchmark::State& state) { OpenScreenPen(state, false); }
BENCHMARK(BM_OpenScreenPen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenScreenPenColdMemory(benchmark::State& state) { OpenScreenPen(state, true); }
BENCHMARK(BM_OpenScreenPenColdMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One full-screen grab, made the way the screen pen makes it.
void BM_GrabFullScreen(benchmark::State& state) {
    const int W = Screen->Width();
    const int H = Screen->Height();
    TBitmap bitmap;
    bitmap.SetWidth(W);
    bitmap.SetHeight(H);
    HDC dc = GetDC(0);
    TCanvas screenCanvas;
    screenCanvas.SetHandle(dc);
    for (auto _ : state) {
        bitmap.Canvas()->CopyRect(Rect(0, 0, W, H), &screenCanvas, Rect(0, 0, W, H));
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
    ReleaseDC(0, dc);
    state.SetBytesProcessed(state.iterations() * int64_t(W) * H * 4);
}
BENCHMARK(BM_GrabFullScreen)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The platform's grab alone, without the bitmap around it.
void BM_GrabScreenOnly(benchmark::State& state) {
    const int W = Screen->Width();
    const int H = Screen->Height();
    for (auto _ : state) {
        QImage image = GrabScreen(Rect(0, 0, W, H));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(W) * H * 4);
}
BENCHMARK(BM_GrabScreenOnly)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The toolkit's own read of the root window, the floor under any grab made through it.
void BM_ToolkitGrabWindow(benchmark::State& state) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const int W = Screen->Width();
    const int H = Screen->Height();
    for (auto _ : state) {
        QPixmap pixmap = screen->grabWindow(0, 0, 0, W, H);
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(W) * H * 4);
}
BENCHMARK(BM_ToolkitGrabWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One full-screen bitmap copy. The pixels are shared until one side writes, so this is only
// the bookkeeping; BM_AssignFullScreenThenWrite adds the copy that the first write makes.
void BM_AssignFullScreen(benchmark::State& state) {
    const int W = Screen->Width();
    const int H = Screen->Height();
    TBitmap source;
    source.SetSize(W, H);
    source.ScanLine(0)[0] = 0xff000000u;  // a picture with pixels, not one still to be made white
    TBitmap copy;
    for (auto _ : state) {
        copy.Assign(&source);
        benchmark::DoNotOptimize(copy.Image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(W) * H * 4);
}
BENCHMARK(BM_AssignFullScreen)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One full-screen bitmap copy followed by one pixel written into it, which makes the copy real.
void BM_AssignFullScreenThenWrite(benchmark::State& state) {
    const int W = Screen->Width();
    const int H = Screen->Height();
    TBitmap source;
    source.SetSize(W, H);
    source.ScanLine(0)[0] = 0xff000000u;  // a picture with pixels, not one still to be made white
    TBitmap copy;
    for (auto _ : state) {
        copy.Assign(&source);
        copy.ScanLine(H / 2)[W / 2] = 0xff102030u;
        benchmark::DoNotOptimize(copy.Image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(W) * H * 4);
}
BENCHMARK(BM_AssignFullScreenThenWrite)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Making a full-screen bitmap of a new size and reading it: the white pixels are made at the
// first access (a grab that replaces the whole picture never pays for them).
void BM_SizeFullScreenBitmap(benchmark::State& state) {
    const int W = Screen->Width();
    const int H = Screen->Height();
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.SetWidth(W);
        bitmap.SetHeight(H);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
BENCHMARK(BM_SizeFullScreenBitmap)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Repainting the whole picture of an open screen pen, to tell the first paint's drawing apart
// from the mapping of the window.
void BM_RepaintOpenScreenPen(benchmark::State& state) {
    Form1 = NewForm<TForm1>(Application);
    PaintWatcher watcher;
    Form1->Image1->Widget()->installEventFilter(&watcher);
    Form1->Show();
    if (!WaitForPaint(watcher)) {
        state.SkipWithError("the screen pen was not painted within 5 s");
        CloseScreenPen();
        return;
    }
    for (auto _ : state) {
        watcher.painted = false;
        Form1->Image1->Widget()->update();
        if (!WaitForPaint(watcher)) {
            state.SkipWithError("the screen pen was not repainted within 5 s");
            break;
        }
    }
    Form1->Image1->Widget()->removeEventFilter(&watcher);
    CloseScreenPen();
}
BENCHMARK(BM_RepaintOpenScreenPen)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    TPlatform platform(argc, argv);
    bench::SetUpLikeTheProgram();
    if (!GrabMatchesToolkit()) return 1;
    bench::AddScreenContext();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
