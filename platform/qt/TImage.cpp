#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TCanvas.h"
#include "platform/qt/MouseBridge.h"
#include "platform/qt/QtConvert.h"

namespace {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* image) : image_(image), mouse_(image) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent* e) override {
        TPicture* picture = image_->Picture();
        if (!picture->HasBitmap() || picture->Bitmap()->Empty()) return;
        const QImage& pixels = picture->Bitmap()->Image();
        QPainter p(this);
        if (image_->Stretch()) {
            p.drawImage(rect(), pixels);
        } else {
            // Only the parts that changed are drawn, unscaled from the control's corner.
            // Tall strips go in pieces: the toolkit hands a tall image copy under a complex clip to
            // worker threads, which costs more than it saves for the thin sides of a band.
            for (const QRect& part : e->region()) {
                const QRect r = part & pixels.rect();
                for (int y = r.top(); y <= r.bottom(); y += 64) {
                    const QRect piece(r.left(), y, r.width(), std::min(64, r.bottom() + 1 - y));
                    p.drawImage(piece.topLeft(), pixels, piece);
                }
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override { mouse_.Press(this, e, false); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mouse_.Press(this, e, true); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse_.Move(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse_.Release(this, e); }

private:
    TImage* image_;
    MouseBridge mouse_;
};

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner) {
    SetWidget(new ImageWidget(this));
    SetBounds(0, 0, 105, 105);
    picture_.SetOnChange([this](const std::vector<TRect>& r) { PictureChanged(r); });
}

TCanvas* TImage::Canvas() {
    TBitmap* bitmap = picture_.Bitmap();
    if (bitmap->Empty()) bitmap->SetSize(std::max(1, Width()), std::max(1, Height()));
    return bitmap->Canvas();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    Invalidate();
}

void TImage::PictureChanged(const std::vector<TRect>& rects) {
    QWidget* w = Widget();
    if (!w) return;
    // The picture covers the control where it is drawn opaque; repaint only what changed.
    w->setAttribute(Qt::WA_OpaquePaintEvent, !stretch_ && picture_.Width() >= Width() && picture_.Height() >= Height());
    if (stretch_) {
        w->update();
        return;
    }
    // One region for the whole step, joined pairwise: adding hundreds of pieces one by one costs
    // more than the drawing itself.
    std::vector<QRegion> parts;
    parts.reserve(rects.size());
    for (const TRect& r : rects)
        if (!r.IsEmpty()) parts.emplace_back(ToQRect(r));
    if (parts.empty()) return;
    while (parts.size() > 1) {
        std::vector<QRegion> joined;
        joined.reserve(parts.size() / 2 + 1);
        for (size_t i = 0; i + 1 < parts.size(); i += 2) joined.push_back(parts[i].united(parts[i + 1]));
        if (parts.size() % 2) joined.push_back(parts.back());
        parts.swap(joined);
    }
    w->update(parts[0]);
}

bool TImage::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Stretch") SetStretch(l.Boolean(v));
    else return TControl::SetProperty(name, v, l);
    return true;
}
