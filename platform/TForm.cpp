/*
 * Runs a top-level window, from loading its description to freeing it. InitForm reads the
 * description and fires OnCreate; SetVisible fires OnShow and then lets ShowWidget place and show
 * the window. FormWidget reports moves, resizes and close requests back to the form. The form's
 * bounds are outer ones, frame included, while Qt sizes the client area, so FrameMargins is used
 * to convert between them. As the frame may become known only after showing, ShowWidget leaves
 * fitToFrame_ and centreOnFit_ for GeometryChangedByDesktop to act on.
 */
#include "platform/TForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/TApplication.h"
#include "platform/qt/QtConvert.h"

namespace {

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
        // Tells Qt not to clear the background first, so paintEvent has to fill the whole exposed
        // rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), ToQColor(form_->Color()));
    }
    void closeEvent(QCloseEvent* e) override {
        // The form decides for itself whether it hides, frees itself or ends the program.
        e->ignore();
        form_->CloseRequested();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The close key, for desktops without a window manager to turn it into a close request.
        if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
            form_->CloseRequested();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void moveEvent(QMoveEvent*) override { Sync(); }
    void resizeEvent(QResizeEvent*) override { Sync(); }

private:
    void Sync() {
        // frameGeometry includes the window frame, which matches the outer bounds the form keeps.
        const QRect frame = frameGeometry();
        form_->GeometryChangedByDesktop(frame.x(), frame.y(), frame.width(), frame.height());
    }
    TForm* form_;
};

}  // namespace

TForm::TForm(TComponent* owner, std::string className, std::string unitName)
    : TWinControl(owner), className_(std::move(className)), unitName_(std::move(unitName)) {
    // Other controls start visible; a form stays hidden until SetVisible is called.
    SetVisibleFlag(false);
    SetWidget(new FormWidget(this));
    ApplyWindowFlags();
}

// TComponent's destructor would destroy them as well, but only after TControl's has deleted the
// window's widget.
TForm::~TForm() {
    // The components go first, while the window they stand on still exists.
    DestroyComponents();
}

void TForm::InitForm() {
    // A unit name of Main reads ":/forms/Main.dfm" from the program's Qt resources. If it cannot
    // be opened, the exception leaves before OnCreate has run.
    QFile file(QString(":/forms/%1.dfm").arg(QString::fromStdString(unitName_)));
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError("Resource " + unitName_ + ".dfm not found");
    const QByteArray text = file.readAll();
    InitFormFromText(text.toStdString());
}

void TForm::InitFormFromText(const std::string& text) {
    TFormBinder binder;
    Bind(binder);
    TFormLoader loader(this, binder, unitName_ + ".dfm");
    loader.Load(text, className_);
    // An error in the create handler is reported and the window is created all the same.
    Application->Dispatch([&] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::ApplyWindowFlags() {
    QWidget* w = Widget();
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint switches off Qt's default title bar buttons, so the window asks just
        // for those added below.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides the widget, so a window that was on screen has to be shown again.
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    if (wasVisible) w->show();
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    Widget()->setWindowTitle(QString::fromStdString(caption));
}

QSize TForm::FrameMargins() const {
    QWidget* w = Widget();
    // Returns the sum of both sides: margins of 4 left, 4 right, 30 top and 4 bottom give 8 by 34.
    // Without a border or a native window the result is zero, and outer and client size count as
    // equal.
    if (borderStyle_ == bsNone || !w->windowHandle()) return QSize(0, 0);
    const QMargins m = w->windowHandle()->frameMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

int TForm::ClientWidth() const { return Widget()->width(); }
int TForm::ClientHeight() const { return Widget()->height(); }
// SetBounds takes the frame off again: with 8 pixels of frame, a client width of 300 becomes 308
// outside and the widget is resized to 300.
void TForm::SetClientWidth(int w) { SetBounds(Left(), Top(), w + FrameMargins().width(), Height()); }
void TForm::SetClientHeight(int h) { SetBounds(Left(), Top(), Width(), h + FrameMargins().height()); }
TRect TForm::ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

void TForm::SetBounds(int left, int top, int width, int height) {
    // Bounds reported by the desktop are already in effect and are just recorded; sending them
    // back would move the window again.
    if (!updatingFromDesktop_) {
        const QSize margins = FrameMargins();
        Widget()->move(left, top);
        // move() places the frame's corner, but resize() sets the size inside the frame, so only
        // the size is corrected. An outer size of 408 by 334 with a frame of 8 by 34 gives 400 by
        // 300.
        Widget()->resize(std::max(1, width - margins.width()), std::max(1, height - margins.height()));
    }
    // Comes after the resize because it realigns the children, and ClientRect reads the widget's
    // current size.
    TControl::SetBounds(left, top, width, height);
}

void TForm::SetConstraints(const TSizeConstraints& c) {
    constraints_ = c;
    ApplyConstraints();
}

void TForm::ApplyConstraints() {
    // The limits are of the outer size; the toolkit limits the client area, so the frame that the
    // desktop puts around the window (none before it is first shown) is taken off.
    QWidget* w = Widget();
    const QSize frame = FrameMargins();
    // Zero or less means no limit, which Qt expresses as QWIDGETSIZE_MAX. A maximum of 400 with 8
    // pixels of frame limits the client width to 392.
    const int maxW = constraints_.MaxWidth > 0 ? std::max(1, constraints_.MaxWidth - frame.width()) : QWIDGETSIZE_MAX;
    const int maxH = constraints_.MaxHeight > 0 ? std::max(1, constraints_.MaxHeight - frame.height()) : QWIDGETSIZE_MAX;
    const int minW = constraints_.MinWidth > 0 ? std::max(0, constraints_.MinWidth - frame.width()) : 0;
    const int minH = constraints_.MinHeight > 0 ? std::max(0, constraints_.MinHeight - frame.height()) : 0;
    // This runs on every reported move and resize, and new limits can themselves resize the
    // window, so unchanged ones are not set again.
    if (w->maximumSize() != QSize(maxW, maxH)) w->setMaximumSize(maxW, maxH);
    if (w->minimumSize() != QSize(minW, minH)) w->setMinimumSize(minW, minH);
}

void TForm::GeometryChangedByDesktop(int left, int top, int width, int height) {
    ApplyConstraints();
    if (fitToFrame_ && FrameMargins() != QSize(0, 0)) {
        // The frame arrived: keep the outer size that was asked for, and the centring.
        fitToFrame_ = false;
        // A window asked to be 400 wide was sized before its frame was known, so a frame of 8
        // makes it 408 outside; placing it again resizes the client area to 392. The flag is
        // cleared first because the resize can lead back into this method.
        Place(centreOnFit_);
        return;
    }
    updatingFromDesktop_ = true;
    SetBounds(left, top, width, height);
    updatingFromDesktop_ = false;
}

void TForm::Place(bool centre) {
    if (!centre) {
        // Not as idle as it looks: the same bounds are converted again with the frame margins
        // known by now.
        SetBounds(Left(), Top(), Width(), Height());
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    // On a desktop 1920 wide, a form 400 wide is placed 760 from the left edge.
    SetBounds(desktop.x() + (desktop.width() - Width()) / 2, desktop.y() + (desktop.height() - Height()) / 2, Width(),
              Height());
}

void TForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    if (Widget()->isVisible()) ShowWidget();
}

void TForm::SetVisible(bool visible) {
    QWidget* w = Widget();
    if (!visible) {
        SetVisibleFlag(false);
        w->hide();
        return;
    }
    // A window already on screen just comes to the front; OnShow does not run again.
    if (w->isVisible()) {
        w->raise();
        w->activateWindow();
        return;
    }
    // Set before the handler runs, so that a Hide inside it clears the flag and the check below
    // stops the showing.
    SetVisibleFlag(true);
    // OnShow runs before the window becomes visible; an error in it is reported and the window
    // is shown all the same.
    Application->Dispatch([&] {
        if (OnShow) OnShow(this);
    });
    if (!Visible()) return;  // the show handler hid or closed the window again
    ShowWidget();
}

void TForm::ShowWidget() {
    QWidget* w = Widget();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    if (windowState_ == wsMaximized) {
        if (borderStyle_ == bsNone) {
            // A borderless maximised window covers the whole primary display from its corner.
            w->setGeometry(desktop);
            w->showFullScreen();
        } else {
            w->showMaximized();
        }
    } else if (windowState_ == wsMinimized) {
        w->showMinimized();
    } else {
        // Centring applies to the first normal or later unshown state only once; after the form
        // has been shown, it comes back at the bounds it has kept.
        const bool centre = !shownBefore_ && (position_ == poDesktopCenter || position_ == poScreenCenter);
        // With its native window made, the frame may be known before the window is shown; where the
        // desktop tells it only later, the outer size is fitted when it does.
        if (borderStyle_ != bsNone) w->winId();
        Place(centre);
        // Armed before show(), since the desktop may report the frame from then on. It is limited
        // to the first showing of a window with a border; GeometryChangedByDesktop uses it once
        // and clears it.
        fitToFrame_ = !shownBefore_ && borderStyle_ != bsNone;
        centreOnFit_ = centre;
        w->show();
    }
    shownBefore_ = true;
    w->raise();
    w->activateWindow();
}

void TForm::Close() {
    // Without a handler the form hides. The handler can choose another action; caNone keeps even
    // the main form open, while for the main form the remaining actions all end the program.
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide: Hide(); break;
        case caMinimize: Widget()->showMinimized(); break;
        default: Release(); break;
    }
}

void TForm::CloseRequested() {
    // Dispatch reports an error thrown by the close handler, so it does not travel on into Qt's
    // event code.
    Application->Dispatch([&] { Close(); });
}

void TForm::Release() {
    // A second call must not queue a second delete.
    if (releasing_) return;
    releasing_ = true;
    Hide();
    std::weak_ptr<void> alive = AliveToken();
    // Release may be called from one of the form's own handlers, so the delete waits for the event
    // loop instead of destroying an object whose method is still running. If the owner destroys
    // the form in the meantime, the token has expired and the pointer is left alone.
    QMetaObject::invokeMethod(
        qApp,
        [this, alive] {
            if (!alive.expired()) delete this;
        },
        Qt::QueuedConnection);
}

// Form properties are tried first and other names go on to TWinControl. Each constraint changes
// one limit in a copy of the current set, so the four can arrive in any order without resetting
// one another.
bool TForm::SetProperty(const std::string& name, const dfm::Value& v, TFormLoader& l) {
    if (name == "ClientWidth") SetClientWidth(l.Integer(v));
    else if (name == "ClientHeight") SetClientHeight(l.Integer(v));
    else if (name == "Scaled") l.Boolean(v);  // forms are never scaled to the screen's resolution
    else if (name == "BorderStyle")
        SetBorderStyle(l.Enum<TBorderStyle>(v, {{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable},
                                                {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow},
                                                {"bsSizeToolWin", bsSizeToolWin}}));
    else if (name == "FormStyle")
        SetFormStyle(l.Enum<TFormStyle>(v, {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}}));
    else if (name == "WindowState")
        SetWindowState(l.Enum<TWindowState>(v, {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized},
                                                {"wsMaximized", wsMaximized}}));
    else if (name == "Position")
        SetPosition(l.Enum<TPosition>(v, {{"poDesigned", poDesigned}, {"poDefault", poDefault},
                                          {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter}}));
    else if (name == "BorderIcons")
        SetBorderIcons(l.Set<TBorderIcon>(v, {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize},
                                              {"biMaximize", biMaximize}, {"biHelp", biHelp}}));
    else if (name == "Constraints.MaxWidth") { auto c = constraints_; c.MaxWidth = l.Integer(v); SetConstraints(c); }
    else if (name == "Constraints.MaxHeight") { auto c = constraints_; c.MaxHeight = l.Integer(v); SetConstraints(c); }
    else if (name == "Constraints.MinWidth") { auto c = constraints_; c.MinWidth = l.Integer(v); SetConstraints(c); }
    else if (name == "Constraints.MinHeight") { auto c = constraints_; c.MinHeight = l.Integer(v); SetConstraints(c); }
    else if (name == "OnCreate") OnCreate = l.Handler<TNotifyEvent>(v);
    else if (name == "OnShow") OnShow = l.Handler<TNotifyEvent>(v);
    else if (name == "OnClose") OnClose = l.Handler<TCloseEvent>(v);
    else return TWinControl::SetProperty(name, v, l);
    return true;
}
