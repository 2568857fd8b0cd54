/*
 * Setters store a value and then pass it to the widget if there is one, so a control can be set up
 * before SetWidget brings the widget up to date. The parent's controls_ list holds both the
 * stacking order and the order of layout; SetParent changes it through RemoveControl and
 * InsertControl. Changing the bounds of an aligned control makes the parent lay out its children
 * again, and that layout then works its way down the tree. Fonts travel the same way, to controls
 * that still follow their parent.
 */
#include "platform/TControl.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "platform/FormLoader.h"
#include "platform/Menus.h"
#include "platform/qt/QtConvert.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    // RemoveControl takes the widget out of the parent's widget before it is deleted here. For a
    // TWinControl the children have been detached by then, since its destructor runs first; Qt
    // would otherwise delete their widgets together with this one.
    if (parent_) parent_->RemoveControl(this);
    delete widget_;
}

void TControl::SetWidget(QWidget* widget) {
    // The widget must not be null, as setEnabled below uses it unchecked. Visibility is left to
    // InsertControl, because a widget without a parent would appear as a window of its own.
    widget_ = widget;
    ApplyGeometry();
    ApplyColor();
    ApplyFont();
    ApplyHint();
    ApplyCursor(widget_, cursor_);
    widget_->setEnabled(enabled_);
}

void TControl::SetParent(TWinControl* parent) {
    // Setting the same parent again keeps the control's place in the stacking order. For a new
    // one, parent_ is assigned after RemoveControl, which sets it to null.
    if (parent == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        // Assigned directly, because SetFont would clear parentFont_ and the control would stop
        // following its parent.
        if (parentFont_) font_ = parent_->Font();
        ApplyFont();
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Clamped before the comparison below, so asking twice for a width of -5 counts as no change
    // the second time.
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->Realign();
    // For an aligned control the parent has the last word: a visible alTop control keeps its new
    // height, but its left, top and width are set again from the client area.
    if (parent_ && align_ != alNone) parent_->Realign();
    if (parent_) parent_->ChildBoundsChanged();
}

void TControl::ApplyGeometry() {
    // Windows are skipped, as TForm::SetBounds moves its own. Qt also counts a widget without a
    // parent as a window, so its geometry waits until InsertControl has given it one.
    if (widget_ && !widget_->isWindow()) widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (widget_ && parent_) widget_->setVisible(visible);
    // Realign passes over invisible controls, so hiding an aligned one frees its space for its
    // siblings.
    if (parent_ && align_ != alNone) parent_->Realign();
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return widget_ && widget_->isVisible();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    ApplyColor();
}

void TControl::ApplyColor() {
    if (widget_) widget_->update();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    ApplyFont();
}

void TControl::ParentFontChanged(const TFont& font) {
    // A control with its own font stops the descent here, so its children go on following it and
    // not the parent further up.
    if (!parentFont_) return;
    font_ = font;
    ApplyFont();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        for (TControl* c : w->controls_) c->ParentFontChanged(font);
}

void TControl::ApplyFont() {
    if (widget_) {
        widget_->setFont(ToQFont(font_));
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::WindowText, ToQColor(font_.Color()));
        pal.setColor(QPalette::Text, ToQColor(font_.Color()));
        pal.setColor(QPalette::ButtonText, ToQColor(font_.Color()));
        widget_->setPalette(pal);
    }
}

void TControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (widget_) widget_->update();
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    ApplyHint();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    ApplyHint();
}

void TControl::ApplyHint() {
    if (widget_) widget_->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    ApplyCursor(widget_, cursor_);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::Invalidate() {
    if (widget_) widget_->update();
}

void TControl::BringToFront() {
    if (parent_) {
        auto& list = parent_->controls_;
        // The end of the list is the top of the stack, though Restack still keeps windowed
        // controls above graphic ones. Realign walks the same list, so among siblings with equal
        // alignment this also changes who is placed first at the next layout.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        list.push_back(this);
        parent_->Restack();
    } else if (widget_) {
        widget_->raise();
        widget_->activateWindow();
    }
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

// Names not handled here go to the base class. Font properties are applied to a copy of the
// current font, so that several of them arriving one after another add up; SetFont then also ends
// the following of the parent's font.
bool TControl::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Left") SetLeft(l.Integer(v));
    else if (name == "Top") SetTop(l.Integer(v));
    else if (name == "Width") SetWidth(l.Integer(v));
    else if (name == "Height") SetHeight(l.Integer(v));
    else if (name == "Visible") SetVisible(l.Boolean(v));
    else if (name == "Enabled") SetEnabled(l.Boolean(v));
    else if (name == "Color") SetColor(l.Color(v));
    else if (name == "Caption" || name == "Text") SetCaption(l.String(v));
    else if (name == "Hint") SetHint(l.String(v));
    else if (name == "ShowHint") SetShowHint(l.Boolean(v));
    else if (name == "ParentShowHint") l.Boolean(v);  // hints are shown per control only
    else if (name == "Cursor") SetCursor(l.Cursor(v));
    else if (name == "Align")
        SetAlign(l.Enum<TAlign>(v, {{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
                                    {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}}));
    else if (name == "ParentFont") parentFont_ = l.Boolean(v);
    else if (TFont f = font_; l.FontProperty(f, name, v)) SetFont(f);
    else if (name == "OnClick") OnClick = l.Handler<TNotifyEvent>(v);
    else if (name == "OnDblClick") OnDblClick = l.Handler<TNotifyEvent>(v);
    else if (name == "OnMouseDown") OnMouseDown = l.Handler<TMouseEvent>(v);
    else if (name == "OnMouseMove") OnMouseMove = l.Handler<TMouseMoveEvent>(v);
    else if (name == "OnMouseUp") OnMouseUp = l.Handler<TMouseEvent>(v);
    else if (name == "PopupMenu")
        l.Reference(v, [this](TComponent* c) {
            auto* menu = dynamic_cast<TPopupMenu*>(c);
            if (menu) SetPopupMenu(menu);
            return menu != nullptr;
        });
    else return TComponent::SetProperty(name, v, l);
    return true;
}

void ApplyCursor(QWidget* widget, TCursor cursor) {
    if (!widget) return;
    switch (cursor) {
        case crCross: widget->setCursor(Qt::CrossCursor); break;
        case crHandPoint: widget->setCursor(Qt::PointingHandCursor); break;
        case crIBeam: widget->setCursor(Qt::IBeamCursor); break;
        case crNone: widget->setCursor(Qt::BlankCursor); break;
        // Drops the widget's own cursor, so that Qt shows the one of its parent widget.
        default: widget->unsetCursor(); break;
    }
}

// ---------------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Children owned elsewhere outlive this control: take their widgets out of ours first.
    while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (control->widget_ && ClientWidget()) {
        // The order matters: Qt hides a widget when its parent changes, so visibility is applied
        // last, and ApplyGeometry would skip the widget while it is still a window.
        control->widget_->setParent(ClientWidget());
        control->ApplyGeometry();
        control->widget_->setVisible(control->visible_);
    }
    Restack();
    if (control->align_ != alNone) Realign();
    ChildBoundsChanged();
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (control->widget_) {
        control->widget_->hide();
        control->widget_->setParent(nullptr);
    }
    control->parent_ = nullptr;
}

// Each raise puts a widget on top of its siblings, so the last one raised ends highest. With
// windowed A, graphic B and windowed C in the list, the calls run B, A, C.
void TWinControl::Restack() {
    // Graphic controls first, windowed ones above them, each group in list order.
    for (int pass = 0; pass < 2; ++pass)
        for (TControl* c : controls_)
            if (c->IsWindowed() == (pass == 1) && c->widget_) c->widget_->raise();
}

void TWinControl::Realign() {
    TRect area = ClientRect();
    // Writes the fields directly, because SetBounds would call back into this parent's Realign for
    // the child being placed. The layout only goes downwards from here, into the child's own
    // children.
    auto place = [](TControl* c, int l, int t, int w, int h) {
        c->left_ = l;
        c->top_ = t;
        c->width_ = std::max(0, w);
        c->height_ = std::max(0, h);
        c->ApplyGeometry();
        if (auto* wc = dynamic_cast<TWinControl*>(c)) wc->Realign();
    };
    // Each placed child shrinks the area left for the next. In a client area of 200 by 100, an
    // alTop child 20 high gets the full width, an alLeft child 50 wide then stands at (0, 20) with
    // height 80, and an alClient child gets 150 by 80 at (50, 20). Several alClient children get
    // the same rectangle.
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls_) {
            if (c->align_ != a || !c->visible_) continue;
            switch (a) {
                case alTop: place(c, area.Left, area.Top, area.Width(), c->height_); area.Top += c->height_; break;
                // The edge moves before placing, since the child is positioned by its top: with
                // Bottom at 100 and a height of 30 it stands at 70.
                case alBottom: area.Bottom -= c->height_; place(c, area.Left, area.Bottom, area.Width(), c->height_); break;
                case alLeft: place(c, area.Left, area.Top, c->width_, area.Height()); area.Left += c->width_; break;
                case alRight: area.Right -= c->width_; place(c, area.Right, area.Top, c->width_, area.Height()); break;
                default: place(c, area.Left, area.Top, area.Width(), area.Height()); break;
            }
        }
    }
}

void TWinControl::SetFont(const TFont& font) {
    TControl::SetFont(font);
    for (TControl* c : controls_) c->ParentFontChanged(font);
}

void TWinControl::SetFocus() {
    if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return Widget() && Widget()->hasFocus();
}
