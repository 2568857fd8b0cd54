/*
 * Keeps a bitmap's size apart from its pixels, which are created white when something first needs
 * them. The size functions and Assign report their change through Changed, which passes it to the
 * one registered callback. Writing through ScanLine or Image, or calling ReplacePixels, reports
 * nothing, so the caller must call Changed afterwards.
 */
#include "platform/TBitmap.h"

#include <QImage>
#include <QPainter>

#include "platform/Exceptions.h"
#include "platform/TCanvas.h"

namespace {

// Refuses sizes whose pixels could not be held (or whose byte count would overflow).
void CheckSize(int width, int height) {
    if (width < 0 || height < 0) throw EInvalidGraphic("Invalid bitmap size");
    // Multiplied as long long, since the product of two ints could overflow. The limit is
    // 268435456 pixels, or 1 GiB at four bytes each; 16384 by 16384 just fits.
    if ((long long)width * height > (1LL << 28)) throw EOutOfResources("Not enough storage is available to process this command");
}

}  // namespace

TBitmap::TBitmap() : image_(std::make_unique<QImage>()), canvas_(std::make_unique<TCanvas>(this)) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return width_; }
int TBitmap::Height() const { return height_; }
bool TBitmap::Empty() const { return width_ == 0 || height_ == 0; }

void TBitmap::SetWidth(int width) { SetSize(width, Height()); }
void TBitmap::SetHeight(int height) { SetSize(Width(), height); }

void TBitmap::SetSize(int width, int height) {
    CheckSize(width, height);
    if (width == width_ && height == height_) return;
    if (width == 0 || height == 0) {
        *image_ = QImage();
    } else if (!image_->isNull()) {
        QImage resized(width, height, QImage::Format_RGB32);
        // Thrown before any member has changed, so the bitmap keeps its old size and picture.
        if (resized.isNull()) throw EOutOfResources("Not enough storage is available to process this command");
        resized.fill(Qt::white);
        {
            // The painter's scope ends before the image is moved, as a QImage must not be moved
            // while it is painted on.
            QPainter p(&resized);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, *image_);
        }
        *image_ = std::move(resized);
    }
    // Without pixels so far the bitmap stays without them: they would all be white.
    width_ = width;
    height_ = height;
    // Comes last, so that the callback already sees the new size and pixels.
    Changed(TRect{0, 0, width, height});
}

void TBitmap::Assign(const TBitmap* source) {
    if (source == this) return;
    width_ = source ? source->width_ : 0;
    height_ = source ? source->height_ : 0;
    // Shared, not copied: every write to either bitmap detaches its QImage first. A source
    // without pixels yet leaves this one without them too.
    *image_ = (!source || source->Empty()) ? QImage() : *source->image_;
    Changed(TRect{0, 0, Width(), Height()});
}

TCanvas* TBitmap::Canvas() { return canvas_.get(); }

// Const because reading may need the pixels too; only the image behind the pointer changes.
// Afterwards the image is null only if the bitmap is empty.
void TBitmap::Allocate() const {
    if (!image_->isNull() || Empty()) return;
    QImage white(width_, height_, QImage::Format_RGB32);
    if (white.isNull()) throw EOutOfResources("Not enough storage is available to process this command");
    white.fill(Qt::white);
    *image_ = std::move(white);
}

void TBitmap::ReplacePixels(QImage pixels) {
    // Other code reads the rows as 32-bit words and trusts width_ and height_, so a picture that
    // differs is refused and the old one stays.
    if (pixels.width() != width_ || pixels.height() != height_ || pixels.format() != QImage::Format_RGB32)
        throw EInvalidGraphic("Invalid bitmap size");
    *image_ = std::move(pixels);
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || Empty()) return clNone;
    // Answers without allocating, since pixels not yet created count as white.
    if (image_->isNull()) return clWhite;
    const QRgb p = reinterpret_cast<const QRgb*>(image_->constScanLine(y))[x];
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

std::uint32_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= Height() || Empty()) throw EInvalidGraphic("Scan line index out of range");
    Allocate();
    // scanLine gives this bitmap its own copy if the pixels are shared, so a bitmap assigned from
    // it is not altered.
    return reinterpret_cast<std::uint32_t*>(image_->scanLine(y));
}

const std::uint32_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= Height() || Empty()) throw EInvalidGraphic("Scan line index out of range");
    Allocate();
    // constScanLine does not detach, so reading keeps shared pixels shared.
    return reinterpret_cast<const std::uint32_t*>(image_->constScanLine(y));
}

QImage& TBitmap::Image() {
    Allocate();
    return *image_;
}

const QImage& TBitmap::Image() const {
    Allocate();
    return *image_;
}

void TBitmap::SetOnChange(std::function<void(const std::vector<TRect>&)> onChange) { onChange_ = std::move(onChange); }

void TBitmap::Changed(const TRect& rect) {
    // An empty rectangle is dropped here, so the callback is not run for it.
    if (!rect.IsEmpty()) Changed(std::vector<TRect>{rect});
}

void TBitmap::Changed(const std::vector<TRect>& rects) {
    if (onChange_ && !rects.empty()) onChange_(rects);
}
