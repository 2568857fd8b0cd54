#include <QImage>
#include <QPaintEvent>
#include <QPainter>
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
            for (const QRect& part : e->region()) {
                const QRect r = part & pixels.rect();
                if (!r.isEmpty()) p.drawImage(r.topLeft(), pixels, r);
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
    picture_.SetOnChange([this](const TRect& r) { PictureChanged(r); });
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

void TImage::PictureChanged(const TRect& r) {
    QWidget* w = Widget();
    if (!w) return;
    // The picture covers the control where it is drawn opaque; repaint only what changed.
    w->setAttribute(Qt::WA_OpaquePaintEvent, !stretch_ && picture_.Width() >= Width() && picture_.Height() >= Height());
    if (stretch_) w->update();
    else w->update(ToQRect(r));
}

bool TImage::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Stretch") SetStretch(l.Boolean(v));
    else return TControl::SetProperty(name, v, l);
    return true;
}
