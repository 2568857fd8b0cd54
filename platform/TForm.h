#pragma once
// A top-level window built from its stored form description.

#include <memory>
#include <string>

#include "platform/FormLoader.h"
#include "platform/TControl.h"

class QSize;

class TForm : public TWinControl {
public:
    TForm(TComponent* owner, std::string className, std::string unitName);
    ~TForm() override;

    const std::string& ClassName() const { return className_; }

    // Shows the window; its OnShow runs first, before the window becomes visible. Showing a
    // visible window only brings it to the front.
    void SetVisible(bool visible) override;
    // Runs OnClose; then hides the window, frees it later (caFree) or, for the main form, ends
    // the program.
    void Close();
    // Frees the window once the current event has been handled.
    void Release();

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // Left, Top, Width and Height are the outer frame's; the client area is what lies inside it.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int w);
    void SetClientHeight(int h);
    TRect ClientRect() const override;
    void SetCaption(const std::string& caption) override;
    // Limits of the window's outer size, frame included; 0 means no limit.
    struct TSizeConstraints {
        int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    };
    const TSizeConstraints& Constraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& c);
    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader) override;

    // Second step of creation, once the window class is constructed: loads the description,
    // binds fields and handlers and runs OnCreate.
    void InitForm();
    // The same from a description given as text, for tools and tests.
    void InitFormFromText(const std::string& text);

    // The desktop's window manager asked the window to close, or the close key was pressed.
    void CloseRequested();
    // The window was moved or resized by the desktop.
    void GeometryChangedByDesktop(int left, int top, int width, int height);

protected:
    virtual void Bind(TFormBinder& binder) = 0;

private:
    void ApplyWindowFlags();
    void ApplyConstraints();
    // Puts the outer frame at Left, Top, or centred on the desktop.
    void Place(bool centre);
    QSize FrameMargins() const;
    TSizeConstraints constraints_;
    void ShowWidget();
    std::string className_;
    std::string unitName_;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    TPosition position_ = poDesigned;
    bool releasing_ = false;
    bool updatingFromDesktop_ = false;
    bool shownBefore_ = false;
    // Set from the first show until the desktop's frame is known and the outer size fitted to it.
    bool fitToFrame_ = false;
    bool centreOnFit_ = false;
};

// Creates a window of class T owned by `owner`, fully loaded; nothing is left behind when the
// load fails.
template <class T>
T* NewForm(TComponent* owner) {
    std::unique_ptr<T> form(new T(owner));
    form->InitForm();
    return form.release();
}
