#pragma once
// Dialog boxes. Tests answer them through a scripted responder instead of a modal loop.

#include <string>

#include "platform/TComponent.h"

// Answers the program's dialogs in place of the person at the desktop.
class TDialogResponder {
public:
    virtual ~TDialogResponder() = default;
    // Returns the button pressed (IDOK, IDCANCEL, ...).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // `color` holds the colour the dialog opens with; returns true and sets it to confirm.
    virtual bool ColorDialog(TColor& color) = 0;
};

void SetDialogResponder(TDialogResponder* responder);
TDialogResponder* DialogResponder();

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner) : TComponent(owner) {}
    // Opens on the colour last confirmed in this dialog (black at first); true when confirmed.
    bool Execute();
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    TColor color_ = clBlack;
};
