#include "platform/qt/ScreenGrab.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <vector>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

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

// What the shared-memory read of the root window needs to know about the X server; looked up once
// per connection.
struct SharedMemoryRoot {
    xcb_connection_t* connection = nullptr;
    bool usable = false;
    xcb_window_t root = 0;
};

xcb_connection_t* X11Connection() {
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The server must have the shared-memory extension, and its root window must hold 24-bit colour
// in 32-bit little-endian pixels with red, green and blue where QImage::Format_RGB32 has them, so
// that the pixels it writes need no conversion.
SharedMemoryRoot LookUpSharedMemoryRoot(xcb_connection_t* c) {
    SharedMemoryRoot result;
    result.connection = c;
    if (xcb_connection_has_error(c)) return result;
    xcb_shm_query_version_reply_t* version = xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    if (!version) return result;
    std::free(version);

    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return result;
    // The toolkit connected to the display named by DISPLAY, whose screen part names the root.
    char* host = nullptr;
    int display = 0;
    int screenNumber = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screenNumber)) screenNumber = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return result;
    const xcb_screen_t* screen = screens.data;
    if (screen->root_depth != 24) return result;

    bool packed = false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) packed = f.data->bits_per_pixel == 32;
    if (!packed) return result;

    bool rgb = false;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 24) continue;
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                rgb = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                      v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    }
    if (!rgb) return result;
    result.root = screen->root;
    result.usable = true;
    return result;
}

// A shared memory segment that the X server has attached. Grabs read the root window into one;
// the picture then uses its memory as its own pixels.
struct Segment {
    void* memory = nullptr;
    std::size_t bytes = 0;
    xcb_connection_t* connection = nullptr;
    xcb_shm_seg_t xid = 0;
};

// Segments whose pictures are gone, still attached and already mapped on both sides. Fresh
// memory costs far more than the grab itself (the kernel clears and maps every page, in the
// server as it writes and again here), so the segments of the last grabs are kept for the next
// ones. Never freed: a picture may outlive every other static object.
struct SegmentPool {
    std::mutex mutex;
    std::vector<Segment*> idle;  // most recently returned last
};

SegmentPool& Pool() {
    static SegmentPool* pool = new SegmentPool;
    return *pool;
}

// How many idle segments are kept, enough for the two full-screen grabs of the screen pen.
constexpr std::size_t kIdleSegments = 2;
// A grab is read in this many bands.
constexpr int kBands = 8;
// Below this size a grab through the socket costs about as little, and no segment is kept for it.
constexpr std::size_t kSmallestGrab = 1 << 20;

void Release(xcb_connection_t* c, Segment* segment) {
    if (segment->connection == c) xcb_shm_detach(c, segment->xid);
    shmdt(segment->memory);
    delete segment;
}

// Called by the picture's last copy when it goes. It may run at any time, even after the
// connection has closed, so it only hands the segment back.
void ReturnSegment(void* info) {
    SegmentPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.idle.push_back(static_cast<Segment*>(info));
}

// An idle segment of that size on this connection, or a new one. Idle segments of a former
// connection are let go. Null when no segment can be made or the server cannot attach it.
Segment* TakeSegment(xcb_connection_t* c, std::size_t bytes, bool& refused) {
    refused = false;
    {
        SegmentPool& pool = Pool();
        std::lock_guard<std::mutex> lock(pool.mutex);
        for (auto it = pool.idle.begin(); it != pool.idle.end();) {
            if ((*it)->connection != c) {
                Release(c, *it);
                it = pool.idle.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = pool.idle.rbegin(); it != pool.idle.rend(); ++it) {
            if ((*it)->bytes == bytes) {
                Segment* found = *it;
                pool.idle.erase(std::next(it).base());
                return found;
            }
        }
    }
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    const xcb_shm_seg_t xid = xcb_generate_id(c);
    xcb_generic_error_t* error = xcb_request_check(c, xcb_shm_attach_checked(c, xid, id, 0));
    // Marked for removal once both sides have it mapped, the segment goes away by itself with the
    // last mapping, even if this program ends abruptly.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        // A server on another machine cannot reach this memory.
        std::free(error);
        shmdt(memory);
        refused = true;
        return nullptr;
    }
    return new Segment{memory, bytes, c, xid};
}

// Lets go of the idle segments beyond `keep`, the oldest first.
void TrimPool(xcb_connection_t* c, std::size_t keep) {
    SegmentPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    while (pool.idle.size() > keep) {
        Release(c, pool.idle.front());
        pool.idle.erase(pool.idle.begin());
    }
}

// Sets the byte above the colour of every pixel.
void MakeOpaque(std::uint32_t* pixels, std::size_t count) {
    for (std::uint32_t* end = pixels + count; pixels != end; ++pixels) *pixels |= 0xff000000u;
}

// Reads the rectangle of the root window straight into a shared memory segment that then becomes
// the picture's own pixels, so the grab is neither sent through the socket nor copied. A null
// image when the server or the rectangle does not allow it; the caller falls back to the toolkit.
QImage GrabRootThroughSharedMemory(QScreen* screen, const QRect& r) {
    // Root window pixels are screen pixels only for a screen at the root's corner, unscaled.
    if (screen->devicePixelRatio() != 1.0 || screen->geometry().topLeft() != QPoint(0, 0)) return QImage();
    xcb_connection_t* c = X11Connection();
    if (!c) return QImage();
    static SharedMemoryRoot server;
    if (server.connection != c) server = LookUpSharedMemoryRoot(c);
    if (!server.usable || xcb_connection_has_error(c)) return QImage();
    if (r.x() < -32768 || r.y() < -32768 || r.x() > 32767 || r.y() > 32767 || r.width() > 65535 || r.height() > 65535)
        return QImage();
    const std::size_t bytes = std::size_t(r.width()) * std::size_t(r.height()) * 4;
    if (bytes < kSmallestGrab) return QImage();

    bool refused = false;
    Segment* segment = TakeSegment(c, bytes, refused);
    if (!segment) {
        if (refused) server.usable = false;
        return QImage();
    }
    // Read in bands, all asked for at once: while the server fills one band, the one before is
    // made opaque here. The server leaves the byte above the colour undefined, and
    // QImage::Format_RGB32 needs it opaque.
    const int bandRows = std::max(1, (r.height() + kBands - 1) / kBands);
    const std::size_t rowBytes = std::size_t(r.width()) * 4;
    xcb_shm_get_image_cookie_t requests[kBands];
    int bands = 0;
    for (int y = 0; y < r.height(); y += bandRows, ++bands) {
        const int rows = std::min(bandRows, r.height() - y);
        requests[bands] = xcb_shm_get_image(c, server.root, std::int16_t(r.x()), std::int16_t(r.y() + y),
                                            std::uint16_t(r.width()), std::uint16_t(rows), ~0u,
                                            XCB_IMAGE_FORMAT_Z_PIXMAP, segment->xid, std::uint32_t(y * rowBytes));
    }
    bool ok = true;
    for (int band = 0; band < bands; ++band) {
        xcb_generic_error_t* error = nullptr;
        xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(c, requests[band], &error);
        const int y = band * bandRows;
        const std::size_t bandBytes = std::size_t(std::min(bandRows, r.height() - y)) * rowBytes;
        // A rectangle reaching outside the root window is refused with an error.
        ok = ok && reply && !error && reply->depth == 24 && reply->size == bandBytes;
        std::free(reply);
        std::free(error);
        if (ok) MakeOpaque(reinterpret_cast<std::uint32_t*>(static_cast<uchar*>(segment->memory) + y * rowBytes),
                           bandBytes / 4);
    }
    QImage image;
    if (ok)
        image = QImage(static_cast<uchar*>(segment->memory), r.width(), r.height(), r.width() * 4,
                       QImage::Format_RGB32, ReturnSegment, segment);
    if (image.isNull()) {
        Release(c, segment);
        return QImage();
    }
    TrimPool(c, kIdleSegments);
    return image;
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
        image = GrabRootThroughSharedMemory(screen, r);
        if (image.isNull()) image = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
        if (image.isNull()) throw EOutOfResources("The screen could not be read");
    }
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

void ReleaseKeptScreenMemory() { TrimPool(X11Connection(), 0); }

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
