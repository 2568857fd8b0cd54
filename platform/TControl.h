#pragma once
// Visible controls. Each control is backed by a Qt widget that lives behind this interface; the
// control keeps its own place, size and settings and applies them to the widget.

#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/TComponent.h"

class QWidget;
class TWinControl;
class TPopupMenu;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    virtual TRect ClientRect() const { return TRect{0, 0, width_, height_}; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and every parent visible too.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);
    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& caption);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    void Invalidate();
    void BringToFront();
    // Windowed controls always stand above the graphic controls of the same parent.
    virtual bool IsWindowed() const { return false; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // The platform calls these when the backing widget reports mouse input, in the order the
    // desktop delivers it; X and Y are the control's client coordinates.
    virtual void Click();
    void DblClick();
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

    QWidget* Widget() const { return widget_; }

protected:
    // Takes ownership of the backing widget.
    void SetWidget(QWidget* widget);
    virtual void ApplyColor();
    virtual void ApplyFont();
    void ApplyHint();
    void ApplyGeometry();
    void ParentFontChanged(const TFont& font);
    void SetVisibleFlag(bool visible) { visible_ = visible; }
    bool parentFont_ = true;
    bool parentColor_ = false;

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    QWidget* widget_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    TFont font_;
    std::string caption_;
    std::string hint_;
    bool showHint_ = false;
    TCursor cursor_ = crDefault;
    TAlign align_ = alNone;
    TPopupMenu* popupMenu_ = nullptr;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(size_t(index)); }
    bool IsWindowed() const override { return true; }
    void SetFocus();
    bool Focused() const;
    // Lays the aligned children out in the client area, as the component library does:
    // top, bottom, left, right, then the client-aligned ones in what remains.
    void Realign();
    void SetFont(const TFont& font) override;
    // The widget that children stand on (a scrolling control's content area).
    virtual QWidget* ClientWidget() const { return Widget(); }
    // A child moved or changed size.
    virtual void ChildBoundsChanged() {}

protected:
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void Restack();

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

// Maps a cursor of the component library to the desktop's; kept here for the controls.
void ApplyCursor(QWidget* widget, TCursor cursor);
