/*
 * Paints a button's frame and icon, follows a left press with the mouse, and on release inside it
 * runs the linked action, or the ordinary click if there is none. The widget keeps the press state
 * and the loaded pictures, while the control keeps the Flat and Down settings and the glyph names.
 * Changing a glyph name goes through LoadGlyph, which rebuilds both pictures. The linked action is
 * not owned, so its pointer is paired with a weak token that tells whether it still exists.
 */
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/ActnList.h"
#include "platform/FormLoader.h"
#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/qt/Frame3D.h"
#include "platform/qt/QtConvert.h"

namespace {

class SpeedButtonWidget : public QWidget {
public:
    // Hover makes Qt repaint when the pointer enters or leaves, which the flat button's frame
    // depends on, as no enter or leave handler asks for it.
    explicit SpeedButtonWidget(TSpeedButton* button) : button_(button) { setAttribute(Qt::WA_Hover); }
    QIcon icon;
    QPixmap disabled;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect();
        // While the button is held, pressed_ stays set and under_ follows the pointer, so the face
        // rises when dragged off and sinks again on return.
        const bool sunken = pressed_ && under_;
        const bool down = sunken || button_->Down();
        // A flat button lets its parent's face show through.
        if (!button_->Flat()) {
            p.fillRect(r, ToQColor(clBtnFace));
            // A raised button: a dark outer ring below right, a light inner ring above left.
            if (down) {
                Frame3D(p, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
                Frame3D(p, r, ToQColor(cl3DDkShadow), ToQColor(clBtnFace), 1);
            } else {
                Frame3D(p, r, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow), 1);
                Frame3D(p, r, ToQColor(clBtnFace), ToQColor(clBtnShadow), 1);
            }
        } else if (down || (underMouse() && isEnabled())) {
            // A flat button has a frame only when it is down or when the pointer is over it and it
            // is enabled.
            Frame3D(p, r, ToQColor(down ? clBtnShadow : clBtnHighlight), ToQColor(down ? clBtnHighlight : clBtnShadow), 1);
        }
        // The icon is a square of at most 24 with at least 2 pixels free on each side. At the
        // default 23 by 22 that is min(24, 19, 18) = 18, drawn from 2, 2, or from 3, 3 when down.
        // A button of 4 pixels or less in either direction gets no icon.
        const int side = std::min({24, width() - 4, height() - 4});
        if (side > 0) {
            // A disabled button prefers its own picture if one was loaded; failing that, QIcon
            // supplies a disabled version of the normal icon.
            QPixmap pm = (!isEnabled() && !disabled.isNull()) ? disabled
                                                               : icon.pixmap(QSize(side, side), isEnabled() ? QIcon::Normal : QIcon::Disabled);
            const int shift = down ? 1 : 0;
            p.drawPixmap((width() - side) / 2 + shift, (height() - side) / 2 + shift, side, side, pm);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        pressed_ = under_ = true;
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!pressed_) return;
        const bool inside = rect().contains(e->position().toPoint());
        if (inside != under_) {
            under_ = inside;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !pressed_) return;
        // The press ends and a repaint is requested before the click is dispatched, so a handler
        // that opens a window finds the button already released.
        pressed_ = false;
        update();
        if (rect().contains(e->position().toPoint())) Application->Dispatch([this] { button_->Click(); });
    }

private:
    TSpeedButton* button_;
    bool pressed_ = false;
    bool under_ = false;
};

}  // namespace

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
    SetWidget(new SpeedButtonWidget(this));
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool flat) { flat_ = flat; Invalidate(); }
void TSpeedButton::SetDown(bool down) { down_ = down; Invalidate(); }

void TSpeedButton::SetGlyph(const std::string& themeName, const std::string& fallbackFile) {
    glyphTheme_ = themeName;
    glyphFile_ = fallbackFile;
    LoadGlyph();
}

void TSpeedButton::LoadGlyph() {
    auto* w = static_cast<SpeedButtonWidget*>(Widget());
    // A file name of "open" becomes ":/glyphs/open.png" in the program's resources. This icon is
    // used alone when no theme name is set, and otherwise stands in when the theme lacks the icon.
    const QIcon fallback(QString(":/glyphs/%1.png").arg(QString::fromStdString(glyphFile_)));
    w->icon = glyphTheme_.empty() ? fallback : QIcon::fromTheme(QString::fromStdString(glyphTheme_), fallback);
    w->disabled = disabledFile_.empty() ? QPixmap()
                                        : QPixmap(QString(":/glyphs/%1.png").arg(QString::fromStdString(disabledFile_)));
    w->update();
}

// The token expires with the action, so a destroyed one reads as no action and its stale pointer
// is not followed. An empty token counts as expired too.
TAction* TSpeedButton::Action() const { return actionAlive_.expired() ? nullptr : action_; }

void TSpeedButton::SetAction(TAction* action) {
    // The old action is unlinked before its pointer is overwritten; asking through Action() skips
    // one that has already been destroyed. Passing null just leaves the button without an action.
    if (TAction* old = Action()) old->Unlink(this);
    action_ = action;
    actionAlive_ = action ? action->AliveToken() : std::weak_ptr<void>();
    if (action) action->Link(this);
}

void TSpeedButton::Click() {
    if (TAction* action = Action()) action->Execute();
    else TControl::Click();
}

bool TSpeedButton::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Flat") SetFlat(l.Boolean(v));
    else if (name == "Down") SetDown(l.Boolean(v));
    else if (name == "NumGlyphs") numGlyphs_ = l.Integer(v);
    else if (name == "Action")
        l.Reference(v, [this](TComponent* c) {
            auto* action = dynamic_cast<TAction*>(c);
            // A component of another type is not linked, and the false result reports the mismatch
            // to the loader.
            if (action) SetAction(action);
            return action != nullptr;
        });
    else if (name == "Glyph.Theme") { glyphTheme_ = l.String(v); LoadGlyph(); }
    else if (name == "Glyph.File") { glyphFile_ = l.String(v); LoadGlyph(); }
    else if (name == "Glyph.DisabledFile") { disabledFile_ = l.String(v); LoadGlyph(); }
    else return TControl::SetProperty(name, v, l);
    return true;
}
