#include "platform/qt/ScreenGrab.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/Windows.h"

struct HDC__ {
    int tag;
};

namespace {

HDC__ screenDC{0};

QImage& TestDesktop() {
    static QImage picture;
    return picture;
}

QImage ComposeOffscreen(const QRect& area) {
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(QColor(58, 110, 165));
    QPainter p(&result);
    p.translate(-area.topLeft());
    if (!TestDesktop().isNull()) p.drawImage(0, 0, TestDesktop());
    // Normal windows first, windows that stay on top above them, each in the order Qt lists them.
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::WindowStaysOnTopHint) &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            windows.push_back(w);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) windows.push_back(w);
    for (QWidget* w : windows) p.drawPixmap(w->geometry().topLeft(), w->grab());
    return result;
}

}  // namespace

bool IsScreenDC(HDC dc) { return dc == &screenDC; }

HDC GetDC(HWND hwnd) {
    if (hwnd != 0) return nullptr;
    return &screenDC;
}

int ReleaseDC(HWND, HDC dc) { return IsScreenDC(dc) ? 1 : 0; }

QImage GrabScreen(const TRect& area) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) throw EOutOfResources("No screen device context is available");
    const QRect r(area.Left, area.Top, area.Width(), area.Height());
    if (r.isEmpty()) return QImage();
    QImage image;
    if (QGuiApplication::platformName() == "offscreen") {
        image = ComposeOffscreen(r);
    } else {
        image = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
        if (image.isNull()) throw EOutOfResources("The screen could not be read");
    }
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

void SetTestDesktopPicture(const QImage& picture) { TestDesktop() = picture.convertToFormat(QImage::Format_RGB32); }

int TScreen::Width() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int TScreen::Height() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

static TScreen theScreen;
TScreen* Screen = &theScreen;
