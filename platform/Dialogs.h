#pragma once
// Dialog boxes. Tests answer them through a scripted responder instead of a modal loop.

#include <string>

#include "platform/Graphics.h"
#include "platform/TComponent.h"

// Answers the program's dialogs in place of the person at the desktop.
class TDialogResponder {
public:
    virtual ~TDialogResponder() = default;
    // Returns the button pressed (IDOK, IDCANCEL, ...).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // `color` holds the colour the dialog opens with; returns true and sets it to confirm.
    virtual bool ColorDialog(TColor& color) = 0;
    // `font` holds the font the dialog opens with; returns true and sets it to confirm.
    virtual bool FontDialog(TFont&) { return false; }
    // A save dialog with its title and filter, opening on `fileName` and the 1-based
    // `filterIndex`; returns true and sets both to confirm.
    virtual bool SaveDialog(const std::string& /*title*/, const std::string& /*filter*/, std::string& /*fileName*/,
                            int& /*filterIndex*/) {
        return false;
    }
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

enum TFontDialogOption : unsigned {
    fdEffects = 1u << 0,         // colour, underline and strike-out are offered
    fdForceFontExist = 1u << 1,  // only installed faces are accepted
};
using TFontDialogOptions = unsigned;

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* owner) : TComponent(owner) {}
    // Opens on the dialog's font; true when confirmed, the font then holding the choice.
    bool Execute();
    TFont* Font() { return &font_; }
    TFontDialogOptions Options() const { return options_; }
    void SetOptions(TFontDialogOptions options) { options_ = options; }
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    TFont font_;
    TFontDialogOptions options_ = fdEffects;
};

// A save dialog for pictures, with a preview of the picture file selected in it. It keeps the
// file name and the file-type entry last confirmed in it and opens on them the next time; it
// never asks before overwriting a file.
class TSavePictureDialog : public TComponent {
public:
    explicit TSavePictureDialog(TComponent* owner) : TComponent(owner) {}
    bool Execute();
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // "Description|pattern|Description|pattern..."
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    // Counted from 1.
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    std::string title_, filter_, fileName_;
    int filterIndex_ = 1;
};
