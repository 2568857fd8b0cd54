// Opening the screen pen, as the launcher does once its 80 ms timer has fired: create the window,
// show it (two screen grabs, the picture copies, maximising) and wait for its first paint. Also
// the two big pieces alone: one full-screen grab and one full-screen bitmap copy.
//
// Needs a real X display (bench/run.sh starts one); under the offscreen test platform the grabs
// would measure the test desktop composer instead.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <chrono>

#include "launcher/main.h"
#include "platform/qt/ScreenGrab.h"
#include "screenpen/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Notes when the watched widget receives a paint event.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// A one-pixel read of the screen: a round trip, so the X server has carried out every drawing
// request sent before it.
void SyncWithServer() {
    if (QScreen* s = QGuiApplication::primaryScreen()) benchmark::DoNotOptimize(s->grabWindow(0, 0, 0, 1, 1));
}

// Handles events until the watcher saw a paint (the paint itself runs inside the same call), then
// waits for the server to have the pixels. False after five seconds without a paint.
bool WaitForPaint(const PaintWatcher& watcher) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!watcher.painted) {
        if (Clock::now() > deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QApplication::processEvents();
    SyncWithServer();
    return true;
}

// Closes the screen pen as its exit button does, then hides the launcher again as its screen
// pen button does, and lets the server settle.
bool CloseScreenPen() {
    Form1->Close();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (Form1) {
        if (Clock::now() > deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    mainfrm->Hide();
    QApplication::processEvents();
    SyncWithServer();
    return true;
}

void BM_OpenScreenPen(benchmark::State& state) {
    double create = 0, show = 0, paint = 0;
    for (auto _ : state) {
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
}
BENCHMARK(BM_OpenScreenPen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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

// One full-screen bitmap copy.
void BM_AssignFullScreen(benchmark::State& state) {
    const int W = Screen->Width();
    const int H = Screen->Height();
    TBitmap source;
    source.SetSize(W, H);
    TBitmap copy;
    for (auto _ : state) {
        copy.Assign(&source);
        benchmark::DoNotOptimize(copy.Image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(W) * H * 4);
}
BENCHMARK(BM_AssignFullScreen)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Making a full-screen bitmap of a new size, as the screen pen does before each grab.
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

    // Set up as the program is: the screen pen reads the launcher's pen colour and width.
    TPlatform platform(argc, argv);
    Application->Initialize();
    Application->SetTitle("Inkvara");
    Application->CreateForm(mainfrm);
    // The launcher has been shown and then hidden by its screen pen button before every open.
    mainfrm->Show();
    QApplication::processEvents();
    mainfrm->Hide();
    QApplication::processEvents();
    SyncWithServer();

    benchmark::AddCustomContext("screen", std::to_string(Screen->Width()) + "x" + std::to_string(Screen->Height()));
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
