#pragma once
// Helpers shared by the tests: a scripted answerer for dialogs, input sent through the same
// event dispatch as real input, and waiting on the event loop with a bound.

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/TApplication.h"
#include "platform/TControl.h"

struct RecordedMessage {
    std::string text, caption;
    unsigned flags;
};

class ScriptedResponder : public TDialogResponder {
public:
    ScriptedResponder() { SetDialogResponder(this); }
    ~ScriptedResponder() override { SetDialogResponder(nullptr); }

    std::vector<RecordedMessage> messages;
    // Each colour dialog takes the next answer: a colour to confirm, or nothing to cancel.
    std::deque<std::pair<bool, TColor>> colorAnswers;
    std::vector<TColor> colorDialogOpenedWith;
    // Each font dialog confirms the next font given here, or cancels when there is none.
    std::deque<TFont> fontAnswers;
    std::vector<TFont> fontOpenedWith;
    // Each save dialog confirms the next file name and 1-based entry, or cancels when none is left.
    struct SaveAnswer {
        std::string fileName;
        int filterIndex;
    };
    struct SaveOpened {
        std::string title, filter, fileName;
        int filterIndex;
    };
    std::deque<SaveAnswer> saveAnswers;
    std::vector<SaveOpened> saveOpenedWith;

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
        messages.push_back({text, caption, flags});
        return IDOK;
    }
    bool ColorDialog(TColor& color) override {
        colorDialogOpenedWith.push_back(color);
        if (colorAnswers.empty()) return false;
        auto answer = colorAnswers.front();
        colorAnswers.pop_front();
        if (answer.first) color = answer.second;
        return answer.first;
    }
    bool SaveDialog(const std::string& title, const std::string& filter, std::string& fileName,
                    int& filterIndex) override {
        saveOpenedWith.push_back({title, filter, fileName, filterIndex});
        if (saveAnswers.empty()) return false;
        fileName = saveAnswers.front().fileName;
        filterIndex = saveAnswers.front().filterIndex;
        saveAnswers.pop_front();
        return true;
    }
    bool FontDialog(TFont& font) override {
        fontOpenedWith.push_back(font);
        if (fontAnswers.empty()) return false;
        font = fontAnswers.front();
        fontAnswers.pop_front();
        return true;
    }
};

inline void PumpEvents(int ms = 0) {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (ms > 0) QThread::usleep(500);
    } while (t.elapsed() < ms);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until the condition holds or the time is up; returns the condition.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 3000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(200);
    }
    return true;
}

// One mouse event at a point of the widget; the pointer is moved there first, as a real one is.
inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at,
                      Qt::MouseButtons held = Qt::NoButton) {
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held |= button;
    QCursor::setPos(w->mapToGlobal(at));
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A left click in the middle of the control, as the desktop delivers it.
inline void Click(TControl* control) {
    QWidget* w = control->Widget();
    const QPoint mid(w->width() / 2, w->height() / 2);
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, mid);
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, mid);
}

inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Types the text into the widget one character at a time, as a keyboard with an input method does.
inline void TypeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) PressKey(w, ch.isLetterOrNumber() && ch.unicode() < 128 ? ch.toUpper().unicode() : 0,
                                         Qt::NoModifier, QString(ch));
}

// A picture in which every pixel differs from its neighbours, so shifted or scaled copies show.
inline QImage PatternPicture(int width, int height, int seed = 0) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + seed * 31) & 0xff, (y * 5 + seed * 17) & 0xff, ((x ^ y) + seed) & 0xff);
    }
    return img;
}

// How many pixels of the two pictures differ; -1 when their sizes differ.
inline long DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage ca = a.convertToFormat(QImage::Format_RGB32), cb = b.convertToFormat(QImage::Format_RGB32);
    long n = 0;
    for (int y = 0; y < ca.height(); ++y) {
        auto* ra = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        auto* rb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x)
            if ((ra[x] & 0xffffff) != (rb[x] & 0xffffff)) ++n;
    }
    return n;
}
