/*
 * Draws a rectangle, rounded rectangle or ellipse that fills the control, using the pen and brush
 * kept in the TShape. The widget holds no drawing state of its own and reads the shape afresh on
 * each paint, so a change needs only a repaint to show.
 */
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/qt/QtConvert.h"

namespace {

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(TShape* shape) : shape_(shape) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TPen& pen = shape_->PenValue();
        const TBrush& brush = shape_->BrushValue();
        // Qt takes a pen of width 0 as one pixel wide; raising it to 1 keeps the inset in step
        // with the line drawn.
        const int w = std::max(1, pen.Width());
        // The outline lies inside the control, as the component library draws it.
        const qreal inset = w / 2.0;
        // Qt centres a line on its path, so half the pen goes to each side. With a pen of 3 in a
        // 65 by 65 control, the path is 62 by 62 starting at 1.5, and the line reaches exactly to
        // the edges.
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        p.setPen(pen.Style() == psClear ? QPen(Qt::NoPen) : QPen(ToQColor(pen.Color()), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.Color())));
        switch (shape_->Shape()) {
            case stEllipse:
            case stCircle: p.drawEllipse(r); break;
            case stRoundRect:
            // The corner radii are a quarter of each side, so a 62 by 62 path gets corners of
            // 15.5.
            case stRoundSquare: p.drawRoundedRect(r, r.width() / 4, r.height() / 4); break;
            default: p.drawRect(r); break;
        }
    }

private:
    TShape* shape_;
};

}  // namespace

TShape::TShape(TComponent* owner) : TControl(owner) {
    SetWidget(new ShapeWidget(this));
    SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType s) {
    shape_ = s;
    Invalidate();
}

bool TShape::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Pen.Color") pen_.SetColor(l.Color(v));
    else if (name == "Pen.Width") pen_.SetWidth(l.Integer(v));
    else if (name == "Brush.Color") brush_.SetColor(l.Color(v));
    else if (name == "Brush.Style")
        brush_.SetStyle(l.Enum<TBrushStyle>(v, {{"bsSolid", bsSolid}, {"bsClear", bsClear}}));
    else if (name == "Shape")
        SetShape(l.Enum<TShapeType>(v, {{"stRectangle", stRectangle}, {"stSquare", stSquare},
                                        {"stRoundRect", stRoundRect}, {"stRoundSquare", stRoundSquare},
                                        {"stEllipse", stEllipse}, {"stCircle", stCircle}}));
    else return TControl::SetProperty(name, v, l);
    // The pen and brush branches change the fields directly without a repaint, so one is requested
    // here for any property handled above.
    Invalidate();
    return true;
}
