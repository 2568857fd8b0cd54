#pragma once
// The application object: the message loop, the main form, and the one dispatch point through
// which every handler runs, so that an error a handler raises is shown and the program goes on.

#include <exception>
#include <functional>
#include <string>

#include "platform/TForm.h"

class QApplication;

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Creates a form owned by the application; the first one created becomes the main form.
    template <class T>
    void CreateForm(TWeak<T>& reference) {
        T* form = NewForm<T>(this);
        reference = form;
        if (!mainForm_) mainForm_ = form;
    }
    TForm* MainForm() const { return mainForm_.get(); }

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles the events waiting now, then returns.
    void ProcessMessages();
    std::string ExeName() const;

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    // The default error box: the error's text, the application's title, the stop icon.
    void ShowException(const std::exception& error);

    // Runs one handler; an error it raises is shown in the default error box.
    template <class F>
    void Dispatch(F&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            ShowException(e);
        } catch (...) {
            ShowException(Exception("Unknown error"));
        }
    }

private:
    std::string title_;
    TWeak<TForm> mainForm_;
    bool terminated_ = false;
};

extern TApplication* Application;

// The platform's start-up and shutdown: the toolkit, the application object and the screen.
// One per process, alive while the program runs.
class TPlatform {
public:
    TPlatform(int argc, char** argv);
    ~TPlatform();
    TPlatform(const TPlatform&) = delete;
    TPlatform& operator=(const TPlatform&) = delete;

private:
    QApplication* qt_;
};
