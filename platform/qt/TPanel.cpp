/*
 * Paints a panel as rings around a filled face with a centred caption, and turns a left click into
 * the panel's Click. The paint code peels the outer bevel, the border and the inner bevel off one
 * rectangle, while ClientRect adds up the same widths for the children's layout. The two have to
 * agree, or aligned children would cover the bevels or leave gaps.
 */
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/qt/Frame3D.h"
#include "platform/qt/QtConvert.h"

namespace {

class PanelWidget : public QWidget {
public:
    // Qt does not clear the background of an opaque widget, so the rings and the face fill in
    // paintEvent must together cover the whole rectangle.
    explicit PanelWidget(TPanel* panel) : panel_(panel) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect();
        // The rectangle is captured by reference and handed on to Frame3D, so each ring begins
        // where the one before it ended.
        auto bevel = [&](TBevelCut cut) {
            if (cut == bvNone) return;
            const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
            const bool lowered = cut == bvLowered;
            const QColor face = ToQColor(panel_->Color());
            // A space bevel takes up its width like the others but is painted in the panel's own
            // colour, so it shows as a plain gap.
            if (cut == bvSpace) Frame3D(p, r, face, face, panel_->BevelWidth());
            else Frame3D(p, r, lowered ? dark : light, lowered ? light : dark, panel_->BevelWidth());
        };
        bevel(panel_->BevelOuter());
        const QColor face = ToQColor(panel_->Color());
        Frame3D(p, r, face, face, panel_->BorderWidth());
        bevel(panel_->BevelInner());
        p.fillRect(r, face);
        if (!panel_->Caption().empty()) {
            p.setFont(font());
            p.setPen(ToQColor(panel_->Font().Color()));
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(panel_->Caption()));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release outside the panel is ignored, so the user can cancel a click by dragging off
        // before letting go.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            Application->Dispatch([this] { panel_->Click(); });
    }

private:
    TPanel* panel_;
};

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    SetWidget(new PanelWidget(this));
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TBevelCut b) { bevelInner_ = b; Invalidate(); }
void TPanel::SetBevelOuter(TBevelCut b) { bevelOuter_ = b; Invalidate(); }
// The width feeds into ClientRect, so aligned children are laid out again after the change.
void TPanel::SetBevelWidth(int w) { bevelWidth_ = std::max(1, w); Invalidate(); Realign(); }
void TPanel::SetBorderWidth(int w) { borderWidth_ = std::max(0, w); Invalidate(); Realign(); }

TRect TPanel::ClientRect() const {
    // Aligned children fill what the bevels and the border leave free.
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    // With an outer bevel of width 1, no inner bevel and a border of 2, the inset is 3 and a 185
    // by 41 panel yields 3, 3, 182, 38. On a panel too small for its inset, the far edges stop at
    // the inset, giving an empty rectangle instead of an inverted one.
    return TRect{inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset)};
}

bool TPanel::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    auto cut = [&] {
        return l.Enum<TBevelCut>(v, {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised},
                                     {"bvSpace", bvSpace}});
    };
    if (name == "BevelInner") SetBevelInner(cut());
    else if (name == "BevelOuter") SetBevelOuter(cut());
    else if (name == "BevelWidth") SetBevelWidth(l.Integer(v));
    else if (name == "BorderWidth") SetBorderWidth(l.Integer(v));
    else return TWinControl::SetProperty(name, v, l);
    return true;
}
