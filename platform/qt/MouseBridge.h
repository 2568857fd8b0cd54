#pragma once
// Hands a widget's mouse input to its control in the desktop's order and rules: a double-click
// arrives as press, release, OnDblClick, press, release; the left button captures the mouse
// until it is released, the other buttons do not; a right-button release goes through OnMouseUp
// first and only then opens the control's popup menu at the pointer.

#include <QMouseEvent>
#include <QWidget>

#include "platform/Menus.h"
#include "platform/TApplication.h"
#include "platform/TControl.h"
#include "platform/Windows.h"

inline TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

inline bool ButtonOf(Qt::MouseButton b, TMouseButton& out) {
    switch (b) {
        case Qt::LeftButton: out = mbLeft; return true;
        case Qt::RightButton: out = mbRight; return true;
        case Qt::MiddleButton: out = mbMiddle; return true;
        default: return false;
    }
}

class MouseBridge {
public:
    explicit MouseBridge(TControl* control) : control_(control) {}

    void Press(QWidget* w, QMouseEvent* e, bool doubleClick) {
        TMouseButton button;
        if (!ButtonOf(e->button(), button)) return;
        const QPoint p = e->position().toPoint();
        const QPoint g = e->globalPosition().toPoint();
        PointerEventScope pointer(g.x(), g.y());
        TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
        if (doubleClick) {
            shift |= ssDouble;
            if (button == mbLeft) Application->Dispatch([&] { control_->DblClick(); });
        }
        (void)w;
        Application->Dispatch([&] { control_->MouseDown(button, shift, p.x(), p.y()); });
    }

    void Move(QWidget* w, QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        // Without the left button's capture, moves reach the control only over it.
        if (!(e->buttons() & Qt::LeftButton) && !w->rect().contains(p)) return;
        const QPoint g = e->globalPosition().toPoint();
        PointerEventScope pointer(g.x(), g.y());
        Application->Dispatch([&] { control_->MouseMove(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
    }

    void Release(QWidget* w, QMouseEvent* e) {
        TMouseButton button;
        if (!ButtonOf(e->button(), button)) return;
        const QPoint p = e->position().toPoint();
        if (button != mbLeft && !w->rect().contains(p)) return;
        const QPoint g = e->globalPosition().toPoint();
        PointerEventScope pointer(g.x(), g.y());
        Application->Dispatch(
            [&] { control_->MouseUp(button, ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
        if (button == mbRight && control_->PopupMenu()) {
            const QPoint at = w->mapToGlobal(p);
            TPopupMenu* menu = control_->PopupMenu();
            Application->Dispatch([&] { menu->Popup(at.x(), at.y()); });
        }
    }

private:
    TControl* control_;
};
