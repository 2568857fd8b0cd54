/*
 * Draws into the QImage of a bitmap. The line and shape methods turn their geometry into lists of
 * spans, which Draw paints, brush first and pen second; text goes through QPainter, and CopyRect
 * takes pixels from another bitmap or from the screen. A drawing call that changes the image
 * finishes by handing the touched rectangle to the bitmap's Changed. Without a bitmap, drawing
 * throws; with an empty bitmap it does nothing. A canvas that has just the screen's handle can
 * still be the source of CopyRect.
 */
#include "platform/TCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/Blit.h"
#include "platform/Exceptions.h"
#include "platform/Raster.h"
#include "platform/TBitmap.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/ScreenGrab.h"

namespace {

// Puts the corners in ascending order, so {10, 0, 4, 8} becomes {4, 0, 10, 8}. The direction is
// lost, so a caller that needs mirroring must keep the original rectangle.
TRect Normalized(const TRect& r) {
    return TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                 std::max(r.Top, r.Bottom)};
}

// The row step is counted in 32-bit pixels, hence the division by 4; the image must have a 32-bit
// format. bits() detaches an image that shares its data, so the pointer must be taken before
// drawing and not kept across a later change of the image.
PixelBuffer BufferOf(QImage& image) {
    return PixelBuffer{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                       image.bytesPerLine() / 4};
}

ConstPixelBuffer ConstBufferOf(const QImage& image) {
    return ConstPixelBuffer{reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
                            image.height(), image.bytesPerLine() / 4};
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::TCanvas(TBitmap* target) : bitmap_(target) {}
TCanvas::~TCanvas() = default;

void TCanvas::SetHandle(HDC dc) { handle_ = dc; }

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
    if (!bitmap_) throw Exception("Canvas does not allow drawing");
    if (!source) throw EAccessViolation("Access violation: no source canvas");
    if (bitmap_->Empty()) return;

    TRect written;
    if (source->bitmap_) {
        if (source->bitmap_->Empty()) return;
        // The target is detached before the source is read, in case the two share pixels.
        const PixelBuffer to = BufferOf(bitmap_->Image());
        written = StretchCopy(to, dest, ConstBufferOf(source->bitmap_->Image()), sourceRect);
    } else if (IsScreenDC(source->handle_)) {
        // Grab only the rectangle asked for, then copy it as if it were a bitmap at that place.
        const TRect area = Normalized(sourceRect);
        QImage grabbed = GrabScreen(area);
        if (grabbed.isNull()) return;
        // Shifts the source to the grab's own origin but keeps its direction. {110, 20, 100, 40}
        // gives area.Left 100 and area.Top 20, so local is {10, 0, 0, 20}: still reversed from
        // left to right, and therefore still mirrored.
        const TRect local{sourceRect.Left - area.Left, sourceRect.Top - area.Top, sourceRect.Right - area.Left,
                          sourceRect.Bottom - area.Top};
        const TRect all{0, 0, bitmap_->Width(), bitmap_->Height()};
        // Taking the grab over replaces the entire bitmap, so the copy must cover it exactly,
        // unstretched and unmirrored, and the grab must really have come back in that size and
        // pixel format.
        const bool whole = dest == all && local == dest && grabbed.width() == all.Width() &&
                           grabbed.height() == all.Height() && grabbed.format() == QImage::Format_RGB32;
        if (whole) {
            // The grab is already a picture of exactly this size: take it over instead of copying
            // it, and without first making the white picture it replaces.
            bitmap_->ReplacePixels(std::move(grabbed));
            written = dest;
        } else {
            written = StretchCopy(BufferOf(bitmap_->Image()), dest, ConstBufferOf(grabbed), local);
        }
    } else {
        throw Exception("Canvas does not allow drawing");
    }
    bitmap_->Changed(written);
}

TColor TCanvas::Pixel(int x, int y) const {
    return bitmap_ ? bitmap_->Pixel(x, y) : clNone;
}

void TCanvas::Draw(const std::vector<Span>& pen, const std::vector<Span>* fill) {
    if (!bitmap_) throw Exception("Canvas does not allow drawing");
    if (bitmap_->Empty()) return;
    const PixelBuffer buffer = BufferOf(bitmap_->Image());
    DirtyRects dirty;
    // The brush and the pen go through the same raster operation, as on the desktop.
    if (fill && brush_.Style() != bsClear) ApplySpans(buffer, *fill, PixelOf(brush_.Color()), pen_.Mode(), dirty);
    // Both passes collect into the same dirty object, so the bitmap hears of one change per shape.
    // Where pen and fill share pixels, the pen is applied to the result of the fill.
    if (pen_.Style() != psClear) ApplySpans(buffer, pen, PixelOf(pen_.Color()), pen_.Mode(), dirty);
    bitmap_->Changed(dirty.Take());
}

void TCanvas::LineTo(int x, int y) {
    std::vector<Span> spans;
    LineSpans(penPos_.X, penPos_.Y, x, y, pen_.Width(), spans);
    // The position moves before Draw, so it has changed even when the pen is clear or Draw throws.
    penPos_ = Point(x, y);
    Draw(spans, nullptr);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    std::vector<Span> pen, fill;
    RoundBoxOutline(x1, y1, x2, y2, 0, 0, pen_.Width(), pen, brush_.Style() != bsClear ? &fill : nullptr);
    Draw(pen, &fill);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    std::vector<Span> pen, fill;
    // Radii of half the box make the rounded corners meet: a box 10 wide and 6 high gets radii 5
    // and 3, which leaves no straight side.
    RoundBoxOutline(x1, y1, x2, y2, std::abs(x2 - x1) / 2.0, std::abs(y2 - y1) / 2.0, pen_.Width(), pen,
                    brush_.Style() != bsClear ? &fill : nullptr);
    Draw(pen, &fill);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    std::vector<Span> pen, fill;
    RoundBoxOutline(x1, y1, x2, y2, std::abs(x3) / 2.0, std::abs(y3) / 2.0, pen_.Width(), pen,
                    brush_.Style() != bsClear ? &fill : nullptr);
    Draw(pen, &fill);
}

void TCanvas::FillRect(const TRect& rect) {
    if (!bitmap_) throw Exception("Canvas does not allow drawing");
    if (bitmap_->Empty() || brush_.Style() == bsClear) return;
    std::vector<Span> spans;
    const int l = std::min(rect.Left, rect.Right), r = std::max(rect.Left, rect.Right);
    // The bottom row is excluded: Top 2 and Bottom 5 give rows 2, 3 and 4, and equal values give
    // none.
    for (int y = std::min(rect.Top, rect.Bottom); y < std::max(rect.Top, rect.Bottom); ++y) spans.push_back(Span{y, l, r});
    DirtyRects dirty;
    ApplySpans(BufferOf(bitmap_->Image()), spans, PixelOf(brush_.Color()), pmCopy, dirty);
    bitmap_->Changed(dirty.Take());
}

TPoint TCanvas::TextExtent(const std::string& text) const {
    const QFontMetrics metrics(ToQFont(font_));
    return Point(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height());
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!bitmap_) throw Exception("Canvas does not allow drawing");
    if (bitmap_->Empty()) return;
    const TPoint extent = TextExtent(text);
    const TRect cell = Bounds(x, y, extent.X, extent.Y);
    {
        // The inner block ends the painter before Changed is told about the new pixels.
        QPainter p(&bitmap_->Image());
        const QFont f = ToQFont(font_);
        p.setFont(f);
        if (brush_.Style() != bsClear)
            p.fillRect(ToQRect(cell), ToQColor(brush_.Color()));
        p.setPen(ToQColor(font_.Color()));
        // drawText expects the baseline, so the ascent is added to bring the top of the cell to y.
        p.drawText(QPoint(x, y + QFontMetrics(f).ascent()), QString::fromStdString(text));
    }
    penPos_ = Point(x + extent.X, y);
    // A cell 30 wide at x = -5 is reported as columns 0 to 25, the part that lies on the bitmap.
    bitmap_->Changed(IntersectRect(cell, TRect{0, 0, bitmap_->Width(), bitmap_->Height()}));
}
