#pragma once
// The standard controls that the windows are laid out with.

#include <memory>
#include <string>
#include <vector>

#include "platform/TControl.h"
#include "platform/TPicture.h"

class TCanvas;

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    TBevelCut BevelInner() const { return bevelInner_; }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    int BevelWidth() const { return bevelWidth_; }
    int BorderWidth() const { return borderWidth_; }
    void SetBevelInner(TBevelCut b);
    void SetBevelOuter(TBevelCut b);
    void SetBevelWidth(int w);
    void SetBorderWidth(int w);
    TRect ClientRect() const override;
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool Down() const { return down_; }
    void SetDown(bool down);
    int NumGlyphs() const { return numGlyphs_; }
    // The icon-theme name tried first, and the program's own picture used when the theme has none.
    void SetGlyph(const std::string& themeName, const std::string& fallbackFile);
    const std::string& GlyphTheme() const { return glyphTheme_; }
    const std::string& GlyphFile() const { return glyphFile_; }
    // A click runs the action, and the button is enabled with it; the button keeps its own hint.
    class TAction* Action() const;
    void SetAction(class TAction* action);
    void Click() override;
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    void LoadGlyph();
    class TAction* action_ = nullptr;
    std::weak_ptr<void> actionAlive_;
    bool flat_ = false;
    bool down_ = false;
    int numGlyphs_ = 1;
    std::string glyphTheme_, glyphFile_, disabledFile_;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    std::string Text() const;
    void SetText(const std::string& text);
    void SetCaption(const std::string& caption) override { SetText(caption); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Every change of the text, typed or set by the program.
    TNotifyEvent OnChange;
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

protected:
    void ApplyColor() override;

private:
    bool readOnly_ = false;
};

class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Increment() const { return increment_; }
    void SetMin(int v) { min_ = v; }
    void SetMax(int v) { max_ = v; }
    void SetIncrement(int v) { increment_ = v; }
    // Clamped to Min..Max; the associated control shows it as decimal text.
    void SetPosition(int position);
    TWinControl* Associate() const { return associate_; }
    void SetAssociate(TWinControl* control);
    bool Wrap() const { return wrap_; }
    bool ArrowKeys() const { return arrowKeys_; }
    // One step up (+1) or down (-1), as a click on an arrow or an arrow key does. The steps
    // start from the number the associated control shows, which the program may have set.
    void Step(int direction);
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;
    void Loaded() override;

private:
    void AttachKeys();
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    bool wrap_ = false;
    bool arrowKeys_ = true;
    TWinControl* associate_ = nullptr;
    std::weak_ptr<void> associateAlive_;
    std::unique_ptr<class UpDownKeyFilter> keyFilter_;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    TPicture* Picture() { return &picture_; }
    // The canvas of the picture's bitmap; an image without a picture first gets a white bitmap
    // of the control's size.
    TCanvas* Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    void PictureChanged(const std::vector<TRect>& rects);
    TPicture picture_;
    bool stretch_ = false;
};

class TShape : public TControl {
public:
    explicit TShape(TComponent* owner);
    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType s);
    const TPen& PenValue() const { return pen_; }
    const TBrush& BrushValue() const { return brush_; }
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    TPen pen_;
    TBrush brush_;
    TShapeType shape_ = stRectangle;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    std::string Text() const;
    void SetText(const std::string& text);
    int ItemIndex() const;
    void SetItemIndex(int index);
    // A choice from the list, or a change typed into the field.
    TNotifyEvent OnChange;
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

protected:
    void ApplyColor() override;
};

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;
    void Loaded() override { Update(); }
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

private:
    void Update();
    bool enabled_ = true;
    int interval_ = 1000;
    std::unique_ptr<class QTimer> timer_;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo;

// The lines of a memo, read and written through the memo itself.
class TMemoLines {
public:
    explicit TMemoLines(TMemo* memo) : memo_(memo) {}
    // The number of lines; a last line that is empty is not counted.
    int Count() const;
    std::string operator[](int index) const { return Strings(index); }
    std::string Strings(int index) const;
    void Clear();
    void Add(const std::string& line);
    // All lines joined by line breaks.
    std::string Text() const;
    void SetText(const std::string& text);

private:
    TMemo* memo_;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    TMemoLines* Lines() { return &lines_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    TNotifyEvent OnChange;
    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

protected:
    void ApplyColor() override;

private:
    friend class TMemoLines;
    void ApplyScrollBars();
    TMemoLines lines_{this};
    bool readOnly_ = false;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
};

// A control whose children may be larger than it: scroll bars appear when they are.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);
    QWidget* ClientWidget() const override { return content_; }
    void ChildBoundsChanged() override;
    TRect ClientRect() const override;

private:
    QWidget* content_ = nullptr;
};
