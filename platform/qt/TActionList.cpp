/*
 * Runs actions and keeps their enabled state current in the controls linked to them. A list's
 * watcher calls UpdateActions when the focus or the clipboard changes and on a timer, and each
 * action's Update ends in SetEnabled, which passes a change on to the controls. An edit action
 * works on whichever text editor has the focus and looks it up afresh both when updating and when
 * executing. Action and list hold plain pointers to each other, so each destructor clears the
 * other's side.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/ActnList.h"
#include "platform/FormLoader.h"
#include "platform/TApplication.h"
#include "platform/TControl.h"

// A window-wide keyboard shortcut that runs its action.
class ActionShortcut {
public:
    // The captured action pointer stays valid because the action owns this object through its
    // shortcut_ and so outlives it.
    ActionShortcut(QWidget* window, const QKeySequence& keys, TAction* action)
        : shortcut_(keys, window, [action] { Application->Dispatch([action] { action->Execute(); }); }) {
        shortcut_.setContext(Qt::WindowShortcut);
    }

private:
    QShortcut shortcut_;
};

// Keeps a list's actions up to date, as the component library does when the program is idle.
class ActionListWatcher : public QObject {
public:
    explicit ActionListWatcher(TActionList* list) : list_(list) {
        connect(qApp, &QApplication::focusChanged, this, [this] { list_->UpdateActions(); });
        if (QClipboard* clipboard = QApplication::clipboard())
            connect(clipboard, &QClipboard::dataChanged, this, [this] { list_->UpdateActions(); });
        connect(&idle_, &QTimer::timeout, this, [this] { list_->UpdateActions(); });
        // Selection, undo and read-only changes raise no signal that is connected here, so the 150
        // ms timer picks them up.
        idle_.start(150);
    }

private:
    TActionList* list_;
    QTimer idle_;
};

namespace {

// The low byte is the key code and the bits above it are the modifiers: 0x4043 splits into 0x43,
// the letter C, and 0x4000, which gives Ctrl+C. Code 115 becomes F1 + 3, which is F4.
QKeySequence KeysOf(int shortCut) {
    const int code = shortCut & 0xff;
    int key = 0;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) key = code;
    else if (code == 46) key = Qt::Key_Delete;
    else if (code == 45) key = Qt::Key_Insert;
    else if (code == 8) key = Qt::Key_Backspace;
    else if (code >= 112 && code <= 123) key = Qt::Key_F1 + (code - 112);
    // Zero or an unlisted key code gives an empty sequence, for which SetShortCut creates no
    // shortcut.
    if (!key) return QKeySequence();
    int mods = 0;
    if (shortCut & 0x2000) mods |= Qt::SHIFT;
    if (shortCut & 0x4000) mods |= Qt::CTRL;
    if (shortCut & 0x8000) mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

// The edit control that has the keyboard focus: the application's, or else the one the action's
// window would give the focus back to.
QWidget* FocusedEditor(const TAction* action) {
    // qobject_cast of a null pointer is null, so this also answers false when nothing has the
    // focus.
    auto isEditor = [](QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); };
    QWidget* w = QApplication::focusWidget();
    if (isEditor(w)) return w;
    // A window's own focusWidget remembers its last focused child even while the window is
    // inactive, so the editor is still found then.
    if (auto* form = dynamic_cast<TControl*>(action->Owner()))
        if (form->Widget() && isEditor(form->Widget()->focusWidget())) return form->Widget()->focusWidget();
    return nullptr;
}

bool ClipboardHasText() {
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

}  // namespace

TAction::TAction(TComponent* owner) : TComponent(owner) {}

TAction::~TAction() {
    // Otherwise the list's next UpdateActions would call a destroyed action.
    if (list_) list_->Remove(this);
}

void TAction::SetShortCut(int shortCut) {
    shortCut_ = shortCut;
    // The former shortcut goes first, so the old keys stop working even when the new value yields
    // none. Only an action whose owner is a control with a widget gets a key binding; for others
    // just the number is stored.
    shortcut_.reset();
    auto* form = dynamic_cast<TControl*>(Owner());
    const QKeySequence keys = KeysOf(shortCut);
    if (form && form->Widget() && !keys.isEmpty()) shortcut_ = std::make_unique<ActionShortcut>(form->Widget(), keys, this);
}

void TAction::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // A link holds a raw control pointer with a token that expires with the control, so the token
    // must be checked before the pointer is used.
    for (auto& link : links_)
        if (!link.second.expired()) link.first->SetEnabled(enabled);
}

bool TAction::Execute() {
    // The stored state can be as old as the last timer tick, so it is refreshed before it decides
    // whether the target runs.
    Update();
    if (!enabled_) return false;
    ExecuteTarget();
    return true;
}

void TAction::Link(TControl* control) {
    links_.emplace_back(control, control->AliveToken());
    // SetEnabled returns early when nothing changes, so a new control must be given the current
    // state here.
    control->SetEnabled(enabled_);
}

void TAction::Unlink(TControl* control) {
    // Compares addresses only and never calls the control, and drops every entry for it if it was
    // linked more than once.
    links_.erase(std::remove_if(links_.begin(), links_.end(), [&](const auto& l) { return l.first == control; }),
                 links_.end());
}

bool TAction::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "Category") category_ = l.String(v);
    else if (name == "Caption") caption_ = l.String(v);
    else if (name == "Hint") hint_ = l.String(v);
    else if (name == "ShortCut") SetShortCut(l.Integer(v));
    else if (name == "Enabled") SetEnabled(l.Boolean(v));
    else if (name == "ImageIndex") l.Integer(v);  // the buttons carry their own glyphs
    else if (name == "OnExecute") OnExecute = l.Handler<TNotifyEvent>(v);
    else return TComponent::SetProperty(name, v, l);
    // True means the name was handled here; unknown names have already gone to the base class.
    return true;
}

void TEditAction::Update() {
    QWidget* target = FocusedEditor(this);
    auto* line = qobject_cast<QLineEdit*>(target);
    auto* text = qobject_cast<QPlainTextEdit*>(target);
    // At most one of the two casts succeeds, and with no editor both are null and the action ends
    // up disabled.
    bool enabled = false;
    if (line || text) {
        const bool selection = line ? line->hasSelectedText() : text->textCursor().hasSelection();
        const bool writable = line ? !line->isReadOnly() : !text->isReadOnly();
        const bool hasText = line ? !line->text().isEmpty() : !text->document()->isEmpty();
        switch (EditKind()) {
            case Cut: enabled = selection && writable; break;
            case Copy: enabled = selection; break;
            case Paste: enabled = writable && ClipboardHasText(); break;
            case SelectAll: enabled = hasText; break;
            case Undo: enabled = writable && (line ? line->isUndoAvailable() : text->document()->isUndoAvailable()); break;
            case Delete: enabled = selection && writable; break;
        }
    }
    SetEnabled(enabled);
}

void TEditAction::ExecuteTarget() {
    QWidget* target = FocusedEditor(this);
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        switch (EditKind()) {
            case Cut: line->cut(); break;
            case Copy: line->copy(); break;
            case Paste: line->paste(); break;
            case SelectAll: line->selectAll(); break;
            case Undo: line->undo(); break;
            // del() would remove the character after the cursor if nothing were selected; Execute
            // gets here only after Update has found a selection.
            case Delete: line->del(); break;
        }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(target)) {
        switch (EditKind()) {
            case Cut: text->cut(); break;
            case Copy: text->copy(); break;
            case Paste: text->paste(); break;
            case SelectAll: text->selectAll(); break;
            case Undo: text->undo(); break;
            // textCursor() returns a copy, but removing through it edits the document itself, so
            // the cursor need not be set back.
            case Delete: text->textCursor().removeSelectedText(); break;
        }
    }
}

TActionList::TActionList(TComponent* owner) : TComponent(owner), watcher_(std::make_unique<ActionListWatcher>(this)) {}

TActionList::~TActionList() {
    // Actions may outlive the list, and their destructors would otherwise call Remove on it.
    for (TAction* a : actions_) a->list_ = nullptr;
}

void TActionList::Add(TAction* action) {
    actions_.push_back(action);
    action->list_ = this;
}

void TActionList::Remove(TAction* action) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), action), actions_.end());
}

void TActionList::UpdateActions() {
    // Update must not add or remove actions of this list, as that would invalidate the running
    // loop.
    for (TAction* a : actions_) a->Update();
}

bool TActionList::AcceptChild(TComponent* child) {
    auto* action = dynamic_cast<TAction*>(child);
    if (action) Add(action);
    // False tells the caller that the child is no action and was not taken.
    return action != nullptr;
}
