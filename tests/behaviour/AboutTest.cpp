/*
 * Opens the help box through the launcher's button and checks its placement, text and resizing.
 * Every click makes a new box and points aboutfrm at it, so a test that needs an earlier box keeps
 * its own weak handle. Closing a box frees it once events are pumped; boxes still open at the end
 * are deleted by the tests themselves.
 */
#include <QGuiApplication>
#include <QScreen>

#include "launcher/about.h"
#include "tests/behaviour/LauncherFixture.h"

namespace {

// The leading blanks are part of the expected text, as the lines are compared whole.
const char* const kUsageText[] = {
    "                 《Inkvara》使用说明",
    "  1.第一次使用要注意各按钮的提示信息。主窗体可以调整",
    "画笔的颜色和宽度，还可调用画图工具和截屏。",
    "  2.进入屏写窗体之后，画图全用左键。直线，矩形等可以",
    "在右键菜单里找到。",
    "  3.橡皮和放大镜按下左键方可使用，双击屏幕可以在双击",
    "的位置写字符，按“Enter”键结束。",
    "  4.能够截各种图形，比如倒立，反转等。",
};

// Gives -1 for an empty or all-blank line, because npos is narrowed to int.
int LeadingBlanks(const std::string& s) { return int(s.find_first_not_of(' ')); }

}  // namespace

using AboutTest = LauncherTest;

TEST_F(AboutTest, EachClickOpensANewCentredBoxAndClosingOneLeavesTheOther) {
    Click(mainfrm->SpeedButton4);
    // Taken before the second click, which repoints aboutfrm.
    TWeak<Taboutfrm> first = aboutfrm;
    Click(mainfrm->SpeedButton4);
    TWeak<Taboutfrm> second = aboutfrm;
    PumpEvents();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->Showing() && second->Showing());
    EXPECT_TRUE(mainfrm->Showing());
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = second->Widget()->frameGeometry();
    EXPECT_EQ(frame.center(), desktop.center()) << "centred on the desktop";
    // Both boxes are centred, so the second covers the first exactly.
    EXPECT_EQ(first->Widget()->frameGeometry(), frame);
    EXPECT_EQ(frame.size(), QSize(384, 247));
    EXPECT_EQ(second->Widget()->windowTitle(), "关于帮助");

    second->Close();
    PumpEvents();
    // The weak handle turning null shows that the box was freed, not just hidden.
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Showing());
    delete first.get();
}

TEST_F(AboutTest, ShowsTheEightLinesOfUsageNotesAndForgetsEdits) {
    Click(mainfrm->SpeedButton4);
    TMemoLines* lines = aboutfrm->Memo1->Lines();
    // An assertion, so a wrong count stops the test before lines are read by index.
    ASSERT_EQ(lines->Count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lines->Strings(i), kUsageText[i]) << "line " << i + 1;
    EXPECT_EQ(LeadingBlanks(lines->Strings(0)), 17);
    // These odd indexes are the lines that open the four numbered notes.
    for (int i : {1, 3, 5, 7}) EXPECT_EQ(LeadingBlanks(lines->Strings(i)), 2) << "line " << i + 1;
    EXPECT_FALSE(aboutfrm->Memo1->ReadOnly());
    EXPECT_TRUE(aboutfrm->Memo1->WordWrap());
    EXPECT_EQ(aboutfrm->Memo1->ScrollBars(), ssNone);

    TypeText(aboutfrm->Memo1->Widget(), "xyz");
    EXPECT_NE(aboutfrm->Memo1->Lines()->Text().find("xyz"), std::string::npos);
    aboutfrm->Close();
    PumpEvents();
    Click(mainfrm->SpeedButton4);
    // The reopened box is a new form, so the typed text is gone and the eight lines are back.
    EXPECT_EQ(aboutfrm->Memo1->Lines()->Text().find("xyz"), std::string::npos);
    EXPECT_EQ(aboutfrm->Memo1->Lines()->Count(), 8);
    delete aboutfrm.get();
}

TEST_F(AboutTest, CanShrinkButNotGrowPastItsLimitsAndHasNoMaximiseBox) {
    Click(mainfrm->SpeedButton4);
    PumpEvents();
    QWidget* w = aboutfrm->Widget();
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::FramelessWindowHint);
    w->resize(600, 500);
    PumpEvents();
    // The limits are checked on the frame, which includes the title bar and borders, while resize
    // sets the inner size.
    EXPECT_LE(w->frameGeometry().width(), 388);
    EXPECT_LE(w->frameGeometry().height(), 250);
    w->resize(120, 60);
    PumpEvents();
    EXPECT_EQ(w->size(), QSize(120, 60));
    // The memo fills the box as it changes size.
    EXPECT_EQ(aboutfrm->Memo1->Widget()->width(), 120 - 2);
    delete aboutfrm.get();
}
