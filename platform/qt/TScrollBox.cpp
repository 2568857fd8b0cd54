/*
 * Places a content widget inside a QScrollArea and sizes it from the visible children, leaving Qt
 * to decide when scroll bars are needed.
 */
#include <QScrollArea>
#include <QScrollBar>

#include "platform/StdCtrls.h"

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
    auto* area = new QScrollArea();
    area->setFrameShape(QFrame::StyledPanel);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Otherwise Qt would fit the content to the viewport itself and override the size set in
    // ChildBoundsChanged.
    area->setWidgetResizable(false);
    content_ = new QWidget();
    content_->resize(0, 0);
    area->setWidget(content_);
    SetWidget(area);
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::ChildBoundsChanged() {
    // The content area reaches as far as the farthest child, so the bars show what is past the box.
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        // Hidden children do not stretch the scroll range; a visible one at left 150 and 100 wide
        // needs 250.
        if (!c->Visible()) continue;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    content_->resize(right, bottom);
}

TRect TScrollBox::ClientRect() const {
    auto* area = static_cast<QScrollArea*>(Widget());
    // The viewport leaves out the frame and any scroll bars showing, so this area shrinks when a
    // bar appears.
    return TRect{0, 0, area->viewport()->width(), area->viewport()->height()};
}
