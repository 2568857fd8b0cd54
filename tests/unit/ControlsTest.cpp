/*
 * Drives the platform's controls through the Qt widgets behind them and compares what comes out:
 * pixels, field texts, tick counts, return codes and destroyed objects. Tests that need a window
 * take it from MakePanelForm or derive from TPanelForm, whose Bind ties the names in a textual
 * description to the pointer members the tests then use. Effects that arrive through the event
 * loop or from another process are awaited with PumpEvents or WaitUntil before they are checked.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/Platform.h"
#include "platform/qt/ScreenGrab.h"
#include "tests/support/TestSupport.h"

namespace {

class TPanelForm : public TForm {
public:
    explicit TPanelForm(TComponent* owner) : TForm(owner, "TPanelForm", "panel") {}
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;

protected:
    // The names and pointer types here must agree with the description, because the loader rejects
    // a component without a field and a field without a component. A control added to the text in
    // MakePanelForm therefore needs a member and a line here too.
    void Bind(TFormBinder& b) override {
        b.Field("Panel1", Panel1);
        b.Field("Edit1", Edit1);
        b.Field("UpDown1", UpDown1);
    }
};

std::unique_ptr<TPanelForm> MakePanelForm() {
    std::unique_ptr<TPanelForm> form(new TPanelForm(Application));
    // With bsNone there is no frame, so a point in Panel1 has the same offset from the window's
    // corner, which the screen grab test relies on.
    form->InitFormFromText(R"(object PanelForm: TPanelForm
  BorderStyle = bsNone
  ClientWidth = 120
  ClientHeight = 60
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 38
    Height = 30
    BevelInner = bvLowered
    BevelWidth = 2
    Color = clRed
  end
  object Edit1: TEdit
    Left = 40
    Top = 0
    Width = 37
    Height = 24
    ReadOnly = True
    Text = '5'
  end
  object UpDown1: TUpDown
    Left = 77
    Top = 0
    Width = 16
    Height = 24
    Associate = Edit1
    Min = 0
    Max = 10
    Position = 5
  end
end
)");
    return form;
}

QColor PixelOf(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

}  // namespace

TEST(TPanel, BevelsAreDrawnRingByRingLikeTheOriginal) {
    auto form = MakePanelForm();
    const QImage img = form->Panel1->Widget()->grab().toImage();
    // The probes use absolute coordinates, so a grab of another size, for example from a scaled
    // display, has to stop the test here.
    ASSERT_EQ(img.size(), QSize(38, 30));
    const QColor white(255, 255, 255), shadow(128, 128, 128), red(255, 0, 0);
    const int r = 37, b = 29;
    struct Probe {
        int x, y;
        QColor expected;
        const char* where;
    };
    // Two bevels of width 2 make four one-pixel rings: raised at offsets 0 and 1, lowered at 2 and
    // 3 with white and grey swapped. On the 38 by 30 panel the red face is left from x 4 to 33 and
    // y 4 to 25, and the last two probes are its opposite corners.
    const Probe probes[] = {
        {0, 0, white, "outer raised ring, top-left"},
        {1, 10, white, "second raised ring, left"},
        {r, 0, shadow, "outer ring, top-right corner belongs to the bottom-right colour"},
        {0, b, shadow, "outer ring, bottom-left corner belongs to the bottom-right colour"},
        {r, b, shadow, "outer ring, bottom-right"},
        {r - 1, 10, shadow, "second raised ring, right"},
        {2, 2, shadow, "inner lowered ring, top-left"},
        {3, 10, shadow, "second lowered ring, left"},
        {r - 2, 10, white, "inner lowered ring, right"},
        {10, b - 3, white, "second lowered ring, bottom"},
        {4, 4, red, "face starts inside the four rings"},
        {r - 4, b - 4, red, "face ends inside the four rings"},
    };
    for (const Probe& p : probes) EXPECT_EQ(PixelOf(img, p.x, p.y), p.expected) << p.where;
}

TEST(TUpDown, StepsFromTheFieldsNumberAndStopsAtItsEnds) {
    auto form = MakePanelForm();
    QWidget* edit = form->Edit1->Widget();
    PressKey(edit, Qt::Key_Up);
    EXPECT_EQ(form->Edit1->Text(), "6");
    // The program may write the field itself; the next step starts from what it shows.
    form->Edit1->SetText("9");
    PressKey(edit, Qt::Key_Up);
    EXPECT_EQ(form->Edit1->Text(), "10");
    PressKey(edit, Qt::Key_Up);
    EXPECT_EQ(form->Edit1->Text(), "10");
    auto buttons = form->UpDown1->Widget()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // buttons[0] steps up and buttons[1] steps down. From 10, ten clicks reach 0 and the other two
    // must leave it there instead of wrapping or going negative.
    for (int i = 0; i < 12; ++i) buttons[1]->click();
    EXPECT_EQ(form->Edit1->Text(), "0");
    buttons[0]->click();
    EXPECT_EQ(form->Edit1->Text(), "1");
    PressKey(edit, Qt::Key_5, Qt::NoModifier, "5");  // read-only: typing changes nothing
    EXPECT_EQ(form->Edit1->Text(), "1");
}

TEST(ScreenGrab, HoldsTheVisibleWindowsOverTheDesktopAndNotTheHiddenOnes) {
    const QImage desktop = PatternPicture(Screen->Width(), Screen->Height(), 3);
    SetTestDesktopPicture(desktop);
    const TRect all = Rect(0, 0, Screen->Width(), Screen->Height());
    EXPECT_EQ(DifferingPixels(GrabScreen(all), desktop), 0);

    auto form = MakePanelForm();
    form->SetBounds(50, 40, 120, 60);
    form->Show();
    PumpEvents();
    const QImage shown = GrabScreen(all);
    EXPECT_EQ(shown.pixelColor(50 + 10, 40 + 10), QColor(255, 0, 0));  // the panel's face
    // The form covers x 50 to 169 and y 40 to 99, so this square starting at 300, 300 is clear of
    // it and must still show the desktop.
    EXPECT_EQ(DifferingPixels(shown.copy(300, 300, 100, 100), desktop.copy(300, 300, 100, 100)), 0);
    form->Hide();
    PumpEvents();
    EXPECT_EQ(DifferingPixels(GrabScreen(all), desktop), 0);
}

TEST(TTimer, NeverTicksBeforeItsInterval) {
    auto* timer = new TTimer(Application);
    // The timer stays off until the clock runs. If the interval began before clock.start(), a
    // correct tick would be measured as too early.
    timer->SetEnabled(false);
    timer->SetInterval(80);
    QElapsedTimer clock;
    qint64 firstTick = -1;
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        if (ticks++ == 0) firstTick = clock.elapsed();
        timer->SetEnabled(false);
    };
    clock.start();
    timer->SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return ticks > 0; }));
    EXPECT_GE(firstTick, 80);
    // This wait is longer than the interval of 80, so a second tick would show up if disabling the
    // timer inside its own handler had no effect.
    PumpEvents(120);
    EXPECT_EQ(ticks, 1);  // stopped in its own tick, it does not tick again
    delete timer;
}

TEST(WinExec, StartsThePaintProgramFoundOnThePathOrReportsNone) {
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath("started");
    QFile script(dir.filePath("kolourpaint"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script leaves a file behind as proof that it ran. It needs only what the shell has built
    // in, because PATH will hold nothing but this directory when it starts.
    script.write(QString("#!/bin/sh\n: > '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // PATH belongs to the whole process, so only EXPECT checks follow: a failing ASSERT would
    // return before the old value is put back.
    qputenv("PATH", dir.path().toUtf8());
    EXPECT_GT(WinExec("mspaint.exe", SW_SHOW), 31u);
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(marker); }));

    // The unnamed QTemporaryDir is destroyed at the end of this statement and takes its directory
    // with it, so PATH names a place that no longer exists. In the Win32 convention 2 means file
    // not found, and values above 31 mean success.
    qputenv("PATH", QTemporaryDir().path().toUtf8());
    EXPECT_EQ(WinExec("mspaint.exe", SW_SHOW), 2u);
    qputenv("PATH", oldPath);
}

TEST(TImage, CanvasOfAnImageWithoutPictureIsAWhiteBitmapOfItsSize) {
    auto form = MakePanelForm();
    auto* image = new TImage(form.get());
    image->SetParent(form.get());
    image->SetBounds(0, 0, 30, 20);
    EXPECT_FALSE(image->Picture()->HasBitmap());
    // Asking for the canvas is what creates the bitmap: there is none before this call, and
    // afterwards it has the control's 30 by 20 size.
    TCanvas* canvas = image->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(image->Picture()->Width(), 30);
    EXPECT_EQ(image->Picture()->Height(), 20);
    for (const TPoint& p : {Point(0, 0), Point(29, 19), Point(15, 10)}) EXPECT_EQ(canvas->Pixel(p.X, p.Y), clWhite);
}

TEST(TForm, OwnerDestroysOpenWindowsWithoutRunningTheirCloseHandlers) {
    class TCountingForm : public TPanelForm {
    public:
        using TPanelForm::TPanelForm;
        int* closes = nullptr;
        void FormClose(TObject*, TCloseAction&) { ++*closes; }

    protected:
        void Bind(TFormBinder& b) override {
            TPanelForm::Bind(b);
            b.Handler("FormClose", this, &TCountingForm::FormClose);
        }
    };
    int closes = 0;
    auto* owner = new TComponent(nullptr);
    auto* form = new TCountingForm(owner);
    form->closes = &closes;
    form->InitFormFromText(R"(object PanelForm: TPanelForm
  OnClose = FormClose
  object Panel1: TPanel
  end
  object Edit1: TEdit
  end
  object UpDown1: TUpDown
    Associate = Edit1
  end
end
)");
    // Once owner is deleted, form dangles, so only the weak reference can show that the window is
    // gone. A unique_ptr would be wrong here because it would delete the form a second time.
    TWeak<TCountingForm> ref = form;
    form->Show();
    PumpEvents();
    delete owner;
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(closes, 0);
}
