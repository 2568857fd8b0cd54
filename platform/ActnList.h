#pragma once
// Actions and the standard edit actions. An edit action works on the edit control that has the
// keyboard focus and enables itself by that control's state; controls bound to an action follow
// its enabled state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TComponent.h"

class TControl;
class TActionList;

class TAction : public TComponent {
public:
    explicit TAction(TComponent* owner);
    ~TAction() override;
    const std::string& Caption() const { return caption_; }
    const std::string& Hint() const { return hint_; }
    const std::string& Category() const { return category_; }
    // The shortcut in the component library's encoding: the key code, plus 0x2000 for Shift,
    // 0x4000 for Ctrl and 0x8000 for Alt.
    int ShortCut() const { return shortCut_; }
    void SetShortCut(int shortCut);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TActionList* ActionList() const { return list_; }

    // Runs the action if it is enabled (after bringing its state up to date); true when it ran.
    bool Execute();
    // Brings the enabled state up to date with what the action would act on.
    virtual void Update() {}
    TNotifyEvent OnExecute;

    // A control that follows the enabled state and runs the action when clicked.
    void Link(TControl* control);
    void Unlink(TControl* control);

    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

protected:
    virtual void ExecuteTarget() {
        if (OnExecute) OnExecute(this);
    }

private:
    friend class TActionList;
    std::string caption_, hint_, category_;
    int shortCut_ = 0;
    bool enabled_ = true;
    TActionList* list_ = nullptr;
    std::vector<std::pair<TControl*, std::weak_ptr<void>>> links_;
    std::unique_ptr<class ActionShortcut> shortcut_;
};

// The edit actions act on the focused single-line or multi-line edit control.
class TEditAction : public TAction {
public:
    enum Kind { Cut, Copy, Paste, SelectAll, Undo, Delete };
    TEditAction(TComponent* owner, Kind kind) : TAction(owner), kind_(kind) {}
    Kind EditKind() const { return kind_; }
    void Update() override;

protected:
    void ExecuteTarget() override;

private:
    Kind kind_;
};

class TActionList : public TComponent {
public:
    explicit TActionList(TComponent* owner);
    ~TActionList() override;
    int ActionCount() const { return int(actions_.size()); }
    TAction* Actions(int index) const { return actions_.at(size_t(index)); }
    void Add(TAction* action);
    void Remove(TAction* action);
    // Updates every action's enabled state; the list also does this whenever the focus, the
    // clipboard or an edit control's state may have changed, and when the program is idle.
    void UpdateActions();
    bool AcceptChild(TComponent* child) override;

private:
    std::vector<TAction*> actions_;
    std::unique_ptr<class ActionListWatcher> watcher_;
};
