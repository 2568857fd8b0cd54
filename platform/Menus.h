#pragma once
// Popup menus whose items the program may paint itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TComponent.h"

class TCanvas;
class QWidget;

using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected)>;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
    ~TMenuItem() override;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    TNotifyEvent OnClick;
    // Paints the item on a fresh canvas prepared for its state, when the menu is owner-drawn.
    TMenuDrawItemEvent OnDrawItem;
    void Click();
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    friend class TPopupMenu;
    std::string caption_;
    bool enabled_ = true;
    class TPopupMenu* menu_ = nullptr;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool ownerDraw) { ownerDraw_ = ownerDraw; }
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(size_t(index)); }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);

    // Opens the menu with its top-left corner at the screen point (kept on the screen), after
    // OnPopup has run.
    void Popup(int x, int y);
    TNotifyEvent OnPopup;
    // Whether the menu is open now, and the screen point it was last opened at.
    bool IsOpen() const;
    TPoint PopupPoint() const { return popupPoint_; }
    // The open menu's window, for sending it input.
    QWidget* MenuWindow() const;
    // An item's place in the menu's window.
    TRect ItemRect(int index) const;

    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;
    bool AcceptChild(TComponent* child) override;

private:
    friend class MenuWindowWidget;
    bool ownerDraw_ = false;
    std::vector<TMenuItem*> items_;
    TPoint popupPoint_{};
    std::unique_ptr<class MenuWindowWidget> window_;
};
