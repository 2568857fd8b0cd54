#include "platform/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "platform/Dialogs.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // The windows still open go with the application; their close handlers do not run.
    DestroyComponents();
}

// On the original desktop this prepared the component model for the user-interface thread;
// nothing here needs preparing.
void TApplication::Initialize() {}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    QApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QApplication::exit(0);
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

std::string TApplication::ExeName() const {
    return QApplication::applicationFilePath().toStdString();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    if (TDialogResponder* r = DialogResponder()) return r->MessageBox(text, caption, flags);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (flags & 0xf0) {
        case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    // The box stays above the program's own windows, which may stay on top themselves.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (flags & 0x0f) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
            return IDOK;
    }
}

void TApplication::ShowException(const std::exception& error) {
    MessageBox(error.what(), title_, MB_OK | MB_ICONSTOP);
}

// ---------------------------------------------------------------------------------------------

namespace {
// The toolkit keeps a reference to the argument count for the whole run.
int toolkitArgc = 1;
char* toolkitArgv[2] = {nullptr, nullptr};
}  // namespace

TPlatform::TPlatform(int argc, char** argv) {
    // Screen, window and picture coordinates must be the same pixels: no scaling of the desktop.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    // The program reads no command line; the toolkit sees only the program's name.
    static std::string name = argc > 0 && argv && argv[0] ? argv[0] : "inkvara";
    toolkitArgv[0] = name.data();
    qt_ = new QApplication(toolkitArgc, toolkitArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    Application = new TApplication();
}

TPlatform::~TPlatform() {
    delete Application;
    Application = nullptr;
    delete qt_;
}
