#pragma once
// What the screen pen benchmarks share: setting the program up as it starts, opening and closing
// a real screen pen, and waiting for paints and for the X server.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <string>

#include "launcher/main.h"
#include "screenpen/Unit1.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Notes when the watched widget receives a paint event, how many it received and how many pixels
// they covered.
class PaintWatcher : public QObject {
public:
    bool painted = false;
    long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += (long long)r.width() * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A one-pixel read of the screen: a round trip, so the X server has carried out every drawing
// request sent before it.
inline void SyncWithServer() {
    if (QScreen* s = QGuiApplication::primaryScreen()) benchmark::DoNotOptimize(s->grabWindow(0, 0, 0, 1, 1));
}

// Handles events until the watcher saw a paint (the paint itself runs inside the same call), then
// waits for the server to have the pixels. False after five seconds without a paint.
inline bool WaitForPaint(const PaintWatcher& watcher) {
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
inline bool CloseScreenPen() {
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

// Sets up as the program is (the screen pen reads the launcher's pen colour and width), with the
// launcher shown and then hidden by its screen pen button as before every open.
inline void SetUpLikeTheProgram() {
    Application->Initialize();
    Application->SetTitle("Inkvara");
    Application->CreateForm(mainfrm);
    mainfrm->Show();
    QApplication::processEvents();
    mainfrm->Hide();
    QApplication::processEvents();
    SyncWithServer();
}

inline void AddScreenContext() {
    benchmark::AddCustomContext("screen", std::to_string(Screen->Width()) + "x" + std::to_string(Screen->Height()));
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
}

}  // namespace bench
