#include "platform/TCanvas.h"

#include <QImage>

#include "platform/Blit.h"
#include "platform/Exceptions.h"
#include "platform/TBitmap.h"
#include "platform/qt/ScreenGrab.h"

namespace {

TRect Normalized(const TRect& r) {
    return TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                 std::max(r.Top, r.Bottom)};
}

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
    QImage& target = bitmap_->Image();

    TRect written;
    if (source->bitmap_) {
        const QImage& from = source->bitmap_->Image();
        if (from.isNull()) return;
        written = StretchCopy(BufferOf(target), dest, ConstBufferOf(from), sourceRect);
    } else if (IsScreenDC(source->handle_)) {
        // Grab only the rectangle asked for, then copy it as if it were a bitmap at that place.
        const TRect area = Normalized(sourceRect);
        const QImage grabbed = GrabScreen(area);
        if (grabbed.isNull()) return;
        const TRect local{sourceRect.Left - area.Left, sourceRect.Top - area.Top, sourceRect.Right - area.Left,
                          sourceRect.Bottom - area.Top};
        const bool whole = dest == TRect{0, 0, target.width(), target.height()} && local == dest &&
                           grabbed.size() == target.size() && grabbed.format() == target.format();
        if (whole) {
            // The grab is already a picture of exactly this size: take it over instead of copying.
            target = grabbed;
            target.detach();
            written = dest;
        } else {
            written = StretchCopy(BufferOf(target), dest, ConstBufferOf(grabbed), local);
        }
    } else {
        throw Exception("Canvas does not allow drawing");
    }
    bitmap_->Changed(written);
}

TColor TCanvas::Pixel(int x, int y) const {
    return bitmap_ ? bitmap_->Pixel(x, y) : clNone;
}
