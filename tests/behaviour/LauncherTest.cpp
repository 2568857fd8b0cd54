/*
 * Drives the launcher's toolbar window with clicks and key presses and reads its controls back:
 * place, size, hints, the width field, the colour swatch, the paint and exit buttons and the
 * button pictures. The fixture supplies mainfrm, and dialog answers are queued in responder before
 * the click that opens the dialog. Responder also records what a dialog was opened with, so a test
 * can check both directions. The last test opens the screen pen as well and puts its buttons
 * through the same pixel comparison.
 */
#include <QFile>
#include <QElapsedTimer>
#include <QToolButton>

#include "tests/behaviour/LauncherFixture.h"

TEST_F(LauncherTest, StartsAtItsPlaceWithItsSizeAndStartValues) {
    EXPECT_TRUE(mainfrm->Showing());
    EXPECT_EQ(mainfrm->Left(), 600);
    EXPECT_EQ(mainfrm->Top(), 0);
    EXPECT_EQ(mainfrm->ClientWidth(), 331);
    EXPECT_EQ(mainfrm->ClientHeight(), 38);
    // The rectangle is read from the Qt widget too, since the control's own numbers could be right
    // while the real window is elsewhere.
    QWidget* w = mainfrm->Widget();
    EXPECT_EQ(w->geometry(), QRect(600, 0, 331, 38));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(mainfrm->Panel2->Color(), clRed);
    EXPECT_EQ(mainfrm->Edit1->Text(), "1");
    EXPECT_EQ(Application->MainForm(), mainfrm.get());

    const std::pair<TControl*, const char*> hints[] = {
        {mainfrm->Panel2, "画笔颜色"},     {mainfrm->Edit1, "画笔宽"},         {mainfrm->SpeedButton1, "屏写"},
        {mainfrm->SpeedButton7, "电子白板"}, {mainfrm->SpeedButton3, "截屏"},     {mainfrm->SpeedButton5, "画图工具"},
        {mainfrm->SpeedButton2, "摄像机"},   {mainfrm->SpeedButton4, "关于帮助"}, {mainfrm->SpeedButton6, "退出程序"},
    };
    for (const auto& h : hints) {
        EXPECT_EQ(h.first->Hint(), h.second);
        EXPECT_EQ(h.first->Widget()->toolTip().toStdString(), h.second);
    }
}

TEST_F(LauncherTest, ComesBackToItsPlaceOnEveryShow) {
    mainfrm->Hide();
    // The window is moved while hidden and keeps its size, so only the next Show can bring it back
    // to (600, 0).
    mainfrm->SetBounds(10, 300, mainfrm->Width(), mainfrm->Height());
    mainfrm->Show();
    PumpEvents();
    EXPECT_EQ(mainfrm->Widget()->geometry().topLeft(), QPoint(600, 0));
}

TEST_F(LauncherTest, WidthStepsByOneFromOneToAHundredAndStops) {
    QWidget* field = mainfrm->Edit1->Widget();
    // The field starts at 1, so 99 steps reach 100 and a further one must hold there. The 98 steps
    // down stop at 2, which leaves one step for the arrow button.
    for (int i = 0; i < 99; ++i) PressKey(field, Qt::Key_Up);
    EXPECT_EQ(mainfrm->Edit1->Text(), "100");
    PressKey(field, Qt::Key_Up);
    EXPECT_EQ(mainfrm->Edit1->Text(), "100");
    for (int i = 0; i < 98; ++i) PressKey(field, Qt::Key_Down);
    EXPECT_EQ(mainfrm->Edit1->Text(), "2");
    auto arrows = mainfrm->UpDown1->Widget()->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // The second arrow button counts down: the first click goes from 2 to 1, the second must stay
    // at 1.
    arrows[1]->click();
    arrows[1]->click();
    EXPECT_EQ(mainfrm->Edit1->Text(), "1");
    PressKey(field, Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(mainfrm->Edit1->Text(), "1");  // the field is read-only
}

TEST_F(LauncherTest, ColourDialogStartsFromItsOwnLastColour) {
    // Answers are used in order, one per click: blue accepted, a cancel, then lime accepted.
    responder.colorAnswers = {{true, clBlue}, {false, 0}, {true, clLime}};
    Click(mainfrm->Panel2);
    EXPECT_EQ(mainfrm->Panel2->Color(), clBlue);
    Click(mainfrm->Panel2);  // cancelled
    EXPECT_EQ(mainfrm->Panel2->Color(), clBlue);
    Click(mainfrm->Panel2);
    EXPECT_EQ(mainfrm->Panel2->Color(), clLime);
    ASSERT_EQ(responder.colorDialogOpenedWith.size(), 3u);
    EXPECT_EQ(responder.colorDialogOpenedWith[0], clBlack);  // not the red of the swatch
    EXPECT_EQ(responder.colorDialogOpenedWith[1], clBlue);
    EXPECT_EQ(responder.colorDialogOpenedWith[2], clBlue);  // a cancel does not change it
}

TEST_F(LauncherTest, PaintProgramThatCannotStartShowsNothing) {
    const QByteArray oldPath = qgetenv("PATH");
    // PATH belongs to the whole process, so it is put back right after the click, before anything
    // else can depend on it.
    qputenv("PATH", "/nonexistent");
    Click(mainfrm->SpeedButton5);
    qputenv("PATH", oldPath);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_TRUE(mainfrm->Showing());
}

TEST_F(LauncherTest, ExitButtonEndsTheProgram) {
    Click(mainfrm->SpeedButton6);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(LauncherTest, EveryToolbarButtonShowsItsGlyph) {
    TForm1* pen = OpenScreenPen();
    ASSERT_NE(pen, nullptr);
    std::vector<TSpeedButton*> buttons = {mainfrm->SpeedButton1, mainfrm->SpeedButton7, mainfrm->SpeedButton3,
                                          mainfrm->SpeedButton5, mainfrm->SpeedButton2, mainfrm->SpeedButton4,
                                          mainfrm->SpeedButton6, pen->SpeedButton2,     pen->SpeedButton3,
                                          pen->SpeedButton4,     pen->SpeedButton7,     pen->SpeedButton6};
    // The text panel's and the snapshot viewer's flat buttons, shown for the look.
    pen->Panel5->Show();
    pen->Panel1->Show();
    for (TSpeedButton* b : {pen->SpeedButton12, pen->SpeedButton13, pen->SpeedButton16, pen->SpeedButton14,
                            pen->SpeedButton15, pen->SpeedButton5, pen->SpeedButton17, pen->SpeedButton10,
                            pen->SpeedButton1, pen->SpeedButton8, pen->SpeedButton9, pen->SpeedButton11})
        buttons.push_back(b);
    PumpEvents();
    for (TSpeedButton* b : buttons) {
        EXPECT_TRUE(QFile::exists(QString(":/glyphs/%1.png").arg(QString::fromStdString(b->GlyphFile())))) << b->Name();
        // Four pixels are cut from each side so that a button's border cannot pass for a picture.
        const QImage face = b->Widget()->grab().toImage().copy(4, 4, b->Width() - 8, b->Height() - 8);
        QImage plain(face.size(), QImage::Format_RGB32);
        // The plain image has the background expected for a flat or a raised button, so the pixels
        // that differ from it are the glyph.
        plain.fill(b->Flat() ? QColor(166, 202, 240) : QColor(212, 208, 200));
        EXPECT_GT(DifferingPixels(face, plain), 40) << b->Name() << " shows no picture";
    }
}
