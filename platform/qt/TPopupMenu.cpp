/*
 * Shows a popup menu in a window that measures, paints and hit-tests its own items. Popup creates
 * the window on first use, runs OnPopup, and then lets Open measure the items, so the handler can
 * still change them. Painting, hit tests and the window size share ItemRect, which keeps them in
 * agreement. A choice hides the window and then dispatches the item's Click. Menu and items point
 * at each other, and whichever is destroyed first clears the other's link.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/FormLoader.h"
#include "platform/Menus.h"
#include "platform/TApplication.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/qt/Frame3D.h"
#include "platform/qt/QtConvert.h"

namespace {

constexpr int kFrame = 3;  // the menu's raised border

// The font of menus: Chinese captions need a face with Chinese glyphs.
TFont MenuFont() {
    TFont f;
    f.SetName("宋体");
    f.SetHeight(-12);
    f.SetColor(clMenuText);
    return f;
}

}  // namespace

// The open menu: a popup window that paints its items, owner-drawn or plain, and answers the
// mouse and the keyboard as any menu does.
class MenuWindowWidget : public QWidget {
public:
    explicit MenuWindowWidget(TPopupMenu* menu) : QWidget(nullptr, Qt::Popup), menu_(menu) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The default measurement of an item: its caption in the menu font with room around it.
    QSize ItemSize(int index) const {
        // The one-pixel bitmap only provides a canvas to measure text with. A caption measuring 60
        // by 12 makes an item of 104 by 20.
        TBitmap probe;
        probe.SetSize(1, 1);
        TCanvas canvas(&probe);
        canvas.Font()->Assign(MenuFont());
        const TPoint extent = canvas.TextExtent(menu_->Items(index)->Caption());
        return QSize(extent.X + 44, extent.Y + 8);
    }
    QRect ItemRect(int index) const {
        // Items are stacked below the frame and share the width of the widest one. With items 20
        // high, index 2 starts at 3 + 40 = 43. Captions are measured anew on each call, so changed
        // items need no cache reset, but the cost grows with the length of the menu.
        int y = kFrame, width = 0;
        for (int i = 0; i < menu_->Count(); ++i) width = std::max(width, ItemSize(i).width());
        for (int i = 0; i < index; ++i) y += ItemSize(i).height();
        return QRect(kFrame, y, width, ItemSize(index).height());
    }
    QSize MenuSize() const {
        // An empty menu has no last item to measure, so it gets a small fixed size of 46 by 10.
        if (menu_->Count() == 0) return QSize(2 * kFrame + 40, 2 * kFrame + 4);
        const QRect last = ItemRect(menu_->Count() - 1);
        // The last item is the lowest and as wide as the rest, so it alone sets the size.
        // QRect::right() is the last pixel inside, hence the 1: an item 100 wide from x = 3 ends
        // at 102, and the menu is 106 wide.
        return QSize(last.right() + 1 + kFrame, last.bottom() + 1 + kFrame);
    }
    void Open(QPoint at) {
        // The window is reused between openings, so the previous highlight is cleared first.
        selected_ = -1;
        const QSize size = MenuSize();
        QScreen* screen = QGuiApplication::screenAt(at);
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        // Kept on the screen: a menu that would run off an edge opens towards the pointer's other side.
        if (at.x() + size.width() > area.right() + 1) at.setX(std::max(area.left(), at.x() - size.width()));
        // On a screen 1080 high, a menu 200 high asked for at y = 1000 would end at 1200, so it
        // moves up to 800. The maximum keeps its top on the screen when there is not enough room
        // above either.
        if (at.y() + size.height() > area.bottom() + 1) at.setY(std::max(area.top(), at.y() - size.height()));
        setGeometry(QRect(at, size));
        show();
        setFocus(Qt::PopupFocusReason);
        // If the menu is already showing at the same place and size, the calls above need not
        // cause a repaint, yet its items may have changed.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        TBitmap surface;
        // Owner-draw handlers draw on a TCanvas, so the menu is composed in a bitmap and copied to
        // the window at the end.
        surface.SetSize(width(), height());
        {
            // The block ends this canvas before the items open their own on the same bitmap.
            TCanvas frame(&surface);
            frame.Brush()->SetColor(clMenu);
            frame.FillRect(Rect(0, 0, width(), height()));
        }
        for (int i = 0; i < menu_->Count(); ++i) {
            TMenuItem* item = menu_->Items(i);
            const QRect r = ItemRect(i);
            const TRect rect = FromQRect(r);
            const bool selected = i == selected_;
            // A fresh canvas for each item, set up for its state.
            TCanvas canvas(&surface);
            canvas.Font()->Assign(MenuFont());
            canvas.Brush()->SetColor(selected ? clHighlight : clMenu);
            canvas.Font()->SetColor(selected ? clHighlightText : (item->Enabled() ? clMenuText : clGrayText));
            if (menu_->OwnerDraw() && item->OnDrawItem) {
                // The handler's arguments are captured by reference, so Dispatch has to run the
                // call before it returns.
                Application->Dispatch([&] { item->OnDrawItem(item, &canvas, rect, selected); });
            } else {
                canvas.FillRect(rect);
                canvas.Brush()->SetStyle(bsClear);
                const TPoint extent = canvas.TextExtent(item->Caption());
                // An item is 44 wider than its caption: 18 of that lies to the left and 26 to the
                // right. Vertically the caption is centred, so text 12 high in a row of 20 starts
                // 4 down.
                canvas.TextOut(rect.Left + 18, rect.Top + (r.height() - extent.Y) / 2, item->Caption());
            }
        }
        QPainter p(this);
        p.drawImage(0, 0, surface.Image());
        QRect border = rect();
        Frame3D(p, border, ToQColor(cl3DLight), ToQColor(cl3DDkShadow), 1);
        Frame3D(p, border, ToQColor(clBtnHighlight), ToQColor(clBtnShadow), 1);
    }
    void mouseMoveEvent(QMouseEvent* e) override { Select(ItemAt(e->position().toPoint())); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int index = ItemAt(e->position().toPoint());
        // A release on the frame hits no item but is still inside the window, so it leaves the
        // menu open, as does one on a disabled item, which Choose turns down.
        if (index >= 0) Choose(index);
        else if (!rect().contains(e->position().toPoint())) hide();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int n = menu_->Count();
        switch (e->key()) {
            // With three items, no selection (-1) gives (-1 + 1 + 3) % 3 = 0, and the last item
            // wraps round to 0 as well. Disabled items can be highlighted too.
            case Qt::Key_Down: if (n) Select((selected_ + 1 + n) % n); break;
            // No selection is a case of its own: the formula would turn -1 into (-2 + 3) % 3 = 1
            // for three items, not the last one.
            case Qt::Key_Up: if (n) Select(selected_ < 0 ? n - 1 : (selected_ - 1 + n) % n); break;
            case Qt::Key_Home: if (n) Select(0); break;
            case Qt::Key_End: if (n) Select(n - 1); break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space: if (selected_ >= 0) Choose(selected_); break;
            case Qt::Key_Escape: hide(); break;
            default: QWidget::keyPressEvent(e); break;
        }
    }

private:
    int ItemAt(QPoint p) const {
        for (int i = 0; i < menu_->Count(); ++i)
            if (ItemRect(i).contains(p)) return i;
        return -1;
    }
    void Select(int index) {
        if (index == selected_) return;
        selected_ = index;
        update();
    }
    void Choose(int index) {
        TMenuItem* item = menu_->Items(index);
        if (!item->Enabled()) return;
        // The menu is hidden before the handler runs, so it does not stay in front of whatever the
        // handler opens.
        hide();
        Application->Dispatch([item] { item->Click(); });
    }
    TPopupMenu* menu_;
    int selected_ = -1;
};

TMenuItem::~TMenuItem() {
    if (menu_) menu_->Remove(this);
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

bool TMenuItem::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Caption") SetCaption(l.String(v));
    else if (name == "Enabled") SetEnabled(l.Boolean(v));
    else if (name == "OnClick") OnClick = l.Handler<TNotifyEvent>(v);
    else if (name == "OnDrawItem") OnDrawItem = l.Handler<TMenuDrawItemEvent>(v);
    else return TComponent::SetProperty(name, v, l);
    return true;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
    // Items may outlive the menu; with the link cleared, their destructor does not call Remove on
    // a menu that is gone.
    for (TMenuItem* item : items_) item->menu_ = nullptr;
}

void TPopupMenu::Add(TMenuItem* item) {
    items_.push_back(item);
    item->menu_ = this;
}

void TPopupMenu::Remove(TMenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    // Removal shifts the indexes behind the item, so an open menu is closed rather than left with
    // a highlight on the wrong row. The window may not exist yet.
    if (window_) window_->hide();
}

bool TPopupMenu::AcceptChild(TComponent* child) {
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (item) Add(item);
    return item != nullptr;
}

void TPopupMenu::Popup(int x, int y) {
    if (!window_) window_ = std::make_unique<MenuWindowWidget>(this);
    popupPoint_ = Point(x, y);
    if (OnPopup) OnPopup(this);
    window_->Open(QPoint(x, y));
}

bool TPopupMenu::IsOpen() const { return window_ && window_->isVisible(); }

QWidget* TPopupMenu::MenuWindow() const { return window_.get(); }

TRect TPopupMenu::ItemRect(int index) const {
    // Measuring needs the window object but not a visible window, so it is created here on demand,
    // even from a const method, and Popup later uses the same one.
    if (!window_) const_cast<TPopupMenu*>(this)->window_ = std::make_unique<MenuWindowWidget>(const_cast<TPopupMenu*>(this));
    return FromQRect(window_->ItemRect(index));
}

bool TPopupMenu::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "OwnerDraw") SetOwnerDraw(l.Boolean(v));
    else return TComponent::SetProperty(name, v, l);
    return true;
}
