// Single mouse moves on an open screen pen, through its real handlers, each followed by the
// repaint of what it changed: the rubber band of a near-full-screen rectangle or ellipse (every
// move takes the old band off and draws the new one), the eraser and the magnifier.
//
// The screen pen is opened as the launcher opens it, at the screen's size. A drawing step marks
// only the rectangles it changed as dirty (TImage::PictureChanged calls QWidget::update(rect)),
// and the toolkit collects them and posts one update request to the window. Delivering the posted
// update requests at once paints exactly that dirty region, hands it to the X server and returns,
// so each timed move includes its paint; a whole-widget repaint() would paint the full screen.
//
// Needs a real X display (bench/run.sh starts one).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <string>

#include "bench/ScreenPenBench.h"

namespace {

using bench::Clock;
using bench::PaintWatcher;
using bench::Seconds;

// Paints what the handlers marked dirty, now.
void PaintPendingUpdates() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// A screen pen opened for one benchmark and closed after it.
// A move of the pointer with the left button held, through the same dispatch as a real one.
void SendMove(TPoint p) {
    QWidget* w = Form1->Image1->Widget();
    const QPoint at(p.X, p.Y);
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class OpenedScreenPen {
public:
    explicit OpenedScreenPen(benchmark::State& state) : state_(state) {
        Form1 = NewForm<TForm1>(Application);
        PaintWatcher first;
        Form1->Image1->Widget()->installEventFilter(&first);
        Form1->Show();
        const bool painted = bench::WaitForPaint(first);
        Form1->Image1->Widget()->removeEventFilter(&first);
        if (!painted) {
            state_.SkipWithError("the screen pen was not painted within 5 s");
            return;
        }
        if (Form1->Image1->Width() != Screen->Width() || Form1->Image1->Height() != Screen->Height()) {
            state_.SkipWithError("the screen pen does not cover the screen");
            return;
        }
        ok_ = true;
    }

    ~OpenedScreenPen() {
        if (Form1 && Form1->StrokeUnderWay()) Form1->Image1MouseUp(nullptr, mbLeft, 0, last_.X, last_.Y);
        if (Form1 && !bench::CloseScreenPen()) state_.SkipWithError("the screen pen was not freed within 5 s");
    }

    bool Ok() const { return ok_; }

    // Starts a stroke at the point, as a press of the left button there does.
    void Press(TPoint p) {
        Form1->Image1MouseDown(nullptr, mbLeft, ssLeft, p.X, p.Y);
        last_ = p;
    }

    // One move of the pressed pointer to the point, delivered as the desktop delivers it, and the
    // repaint it causes.
    void Move(TPoint p) {
        SendMove(p);
        PaintPendingUpdates();
        last_ = p;
    }

    // Times moves that alternate between the two points. `pointer` also puts the pointer itself
    // there before each move (outside the timing), for the tools that read its position.
    void TimeMoves(TPoint a, TPoint b, bool pointer) {
        // The first moves give the picture its own pixels (it shares them with the clean copies
        // until then) and draw the first band; they are not what is measured.
        Move(b);
        Move(a);
        bench::SyncWithServer();
        PaintWatcher watcher;
        Form1->Image1->Widget()->installEventFilter(&watcher);
        double handlers = 0, paints = 0;
        bool toB = true;
        for (auto _ : state_) {
            const TPoint p = toB ? b : a;
            toB = !toB;
            if (pointer) QCursor::setPos(p.X, p.Y);
            const Clock::time_point t0 = Clock::now();
            SendMove(p);
            const Clock::time_point t1 = Clock::now();
            PaintPendingUpdates();
            const Clock::time_point t2 = Clock::now();
            state_.SetIterationTime(Seconds(t0, t2));
            handlers += Seconds(t0, t1);
            paints += Seconds(t1, t2);
            last_ = p;
        }
        Form1->Image1->Widget()->removeEventFilter(&watcher);
        const double n = double(state_.iterations());
        if (n > 0 && watcher.paints == 0) state_.SkipWithError("the moves were never painted");
        if (n > 0) {
            state_.counters["handler_us"] = handlers * 1e6 / n;
            state_.counters["paint_us"] = paints * 1e6 / n;
            state_.counters["paints"] = double(watcher.paints) / n;
            state_.counters["painted_px"] = double(watcher.pixels) / n;
        }
    }

private:
    benchmark::State& state_;
    bool ok_ = false;
    TPoint last_{};
};

void BandMove(benchmark::State& state, void (TForm1::*chooseTool)(TObject*)) {
    OpenedScreenPen pen(state);
    if (!pen.Ok()) return;
    const int W = Screen->Width();
    const int H = Screen->Height();
    (Form1.get()->*chooseTool)(nullptr);
    Form1->Edit1->SetText(std::to_string(state.range(0)));
    // Corners a little inside the screen: the band reaches almost from edge to edge.
    pen.Press(Point(12, 12));
    pen.TimeMoves(Point(W - 12, H - 12), Point(W - 40, H - 31), false);
    state.counters["pen"] = double(state.range(0));
}

void BM_RectangleBandMove(benchmark::State& state) { BandMove(state, &TForm1::N3Click); }
BENCHMARK(BM_RectangleBandMove)->ArgName("pen")->Arg(1)->Arg(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EllipseBandMove(benchmark::State& state) { BandMove(state, &TForm1::N4Click); }
BENCHMARK(BM_EllipseBandMove)->ArgName("pen")->Arg(1)->Arg(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The eraser restores the clean picture where it was and draws its outline at the pointer.
void BM_EraserMove(benchmark::State& state) {
    OpenedScreenPen pen(state);
    if (!pen.Ok()) return;
    const TPoint a = Point(Screen->Width() / 2, Screen->Height() / 2);
    const TPoint b = Point(a.X + 23, a.Y + 17);
    Form1->SpeedButton2Click(nullptr);
    QCursor::setPos(a.X, a.Y);
    QApplication::processEvents();
    pen.Press(a);
    pen.TimeMoves(a, b, true);
}
BENCHMARK(BM_EraserMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The magnifier puts back the picture under the lens where it was and draws the lens at the new
// point.
void BM_MagnifierMove(benchmark::State& state) {
    OpenedScreenPen pen(state);
    if (!pen.Ok()) return;
    const TPoint a = Point(Screen->Width() / 2, Screen->Height() / 2);
    const TPoint b = Point(a.X + 31, a.Y + 22);
    Form1->SpeedButton3Click(nullptr);
    pen.Press(a);
    pen.TimeMoves(a, b, false);
}
BENCHMARK(BM_MagnifierMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first move of a new rectangle, right after the last stroke was released: the release
// shares the drawn picture with the magnifier's clean copy, so this move also makes the picture
// its own copy of the whole screen before drawing on it.
void BM_FirstMoveOfAStroke(benchmark::State& state) {
    OpenedScreenPen pen(state);
    if (!pen.Ok()) return;
    const int W = Screen->Width();
    const int H = Screen->Height();
    Form1->N3Click(nullptr);
    Form1->Edit1->SetText("20");
    for (auto _ : state) {
        pen.Press(Point(12, 12));
        const Clock::time_point t0 = Clock::now();
        pen.Move(Point(W - 12, H - 12));
        const Clock::time_point t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        Form1->Image1MouseUp(nullptr, mbLeft, ssLeft, W - 12, H - 12);
        PaintPendingUpdates();
        bench::SyncWithServer();
    }
}
BENCHMARK(BM_FirstMoveOfAStroke)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    TPlatform platform(argc, argv);
    bench::SetUpLikeTheProgram();
    bench::AddScreenContext();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
