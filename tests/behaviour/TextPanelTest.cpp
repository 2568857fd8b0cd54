/*
 * Drives the screen pen's text panel with mouse events sent to its widgets and compares the
 * picture pixel by pixel with one drawn apart from the form. Each test double-clicks the picture
 * to open the panel, and most then put text straight into the memo and press a button to write,
 * cancel, refresh or edit. The expected picture is the desktop with the same lines drawn through a
 * TCanvas of its own, so the checks do not depend on which fonts the machine has. The form and its
 * picture widget are fetched anew before each test.
 */
#include <QClipboard>
#include <QPlainTextEdit>

#include "tests/behaviour/LauncherFixture.h"

namespace {

class TextPanelTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        pen = OpenScreenPen();
        // A fatal failure leaves SetUp here, before the null pointer is used, and the test body is
        // then not run.
        ASSERT_NE(pen, nullptr);
        image = pen->Image1->Widget();
    }

    // A double-click on the picture, as the desktop delivers it.
    void DoubleClick(QPoint p) {
        // Qt reports the second press of a double-click as MouseButtonDblClick instead of another
        // press, so the sequence is press, release, double-click, release.
        SendMouse(image, QEvent::MouseButtonPress, Qt::LeftButton, p);
        SendMouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, p);
        SendMouse(image, QEvent::MouseButtonDblClick, Qt::LeftButton, p);
        SendMouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, p);
    }
    // Sets the lines directly and sends no key events, so the result does not depend on focus or
    // on an input method.
    void Type(const std::string& text) { pen->Memo1->Lines()->SetText(text); }

    QImage Picture() const { return pen->Image1->Picture()->Bitmap()->Image(); }

    // The desktop with the lines written at their rows in the font given.
    QImage Expected(const TFont& font, TPoint origin, const std::vector<std::string>& lines) const {
        // Drawing goes through the same kind of canvas as the form's picture, so glyph shapes and
        // smoothing match and a difference of 0 can be demanded.
        TBitmap b;
        b.SetSize(desktop.width(), desktop.height());
        // The desktop must be in place before the text is drawn, or it would cover the lines.
        b.Image() = desktop.convertToFormat(QImage::Format_RGB32);
        b.Canvas()->Font()->Assign(font);
        // A clear brush leaves the desktop visible between the strokes; a solid one would fill a
        // box behind each line.
        b.Canvas()->Brush()->SetStyle(bsClear);
        // Rows are 20 pixels apart whatever the font's height. From origin (100, 50) the lines
        // start at y 50, 70 and 90, and an empty string still uses up its row.
        for (size_t i = 0; i < lines.size(); ++i) b.Canvas()->TextOut(origin.X, origin.Y + 20 * int(i), lines[i]);
        return b.Image();
    }

    // Both pointers are set in SetUp and are not deleted by this class.
    TForm1* pen = nullptr;
    QWidget* image = nullptr;
};

}  // namespace

TEST_F(TextPanelTest, DoubleClickOpensThePanelWithTheCaretAtThePointer) {
    EXPECT_FALSE(pen->Panel5->Visible());
    DoubleClick({100, 50});
    EXPECT_TRUE(pen->Panel5->Showing());
    EXPECT_EQ(pen->Panel5->Left(), 600);
    EXPECT_EQ(pen->Panel5->Top(), 40);
    EXPECT_EQ(TextOrigin, Point(100, 50));
    EXPECT_EQ(pen->Shape1->Left(), 100);
    EXPECT_EQ(pen->Shape1->Top(), 50);
    EXPECT_TRUE(pen->Timer1->Enabled());
    EXPECT_EQ(pen->Memo1->Lines()->Count(), 0);
    EXPECT_EQ(pen->Widget()->focusWidget(), pen->Memo1->Widget());
    // Opening the panel gives the picture's canvas the font of the font dialog, before any dialog
    // has been shown.
    EXPECT_EQ(*pen->Image1->Canvas()->Font(), *pen->FontDialog1->Font());
    // A negative height gives the size of the characters themselves, without the leading above
    // them.
    EXPECT_EQ(pen->FontDialog1->Font()->Height(), -20);
    EXPECT_EQ(pen->FontDialog1->Font()->Color(), clBlack);
    // The caret blinks every 500 ms, over the picture and never in it.
    EXPECT_FALSE(pen->Shape1->Visible());
    // WaitUntil runs the event loop, without which the timer could not fire. The limit of 2000 ms
    // leaves room for four periods, and the three waits see the caret go on, off and on again.
    ASSERT_TRUE(WaitUntil([&] { return pen->Shape1->Visible(); }, 2000));
    ASSERT_TRUE(WaitUntil([&] { return !pen->Shape1->Visible(); }, 2000));
    ASSERT_TRUE(WaitUntil([&] { return pen->Shape1->Visible(); }, 2000));
    // The last wait ended with the caret showing, so a caret drawn into the picture would be found
    // here.
    EXPECT_EQ(DifferingPixels(Picture(), desktop), 0);
    EXPECT_EQ(DifferingPixels(pen->Image2->Picture()->Bitmap()->Image(), desktop), 0);
}

TEST_F(TextPanelTest, WritesEachLineTwentyPixelsBelowTheLastInTheFontsColour) {
    pen->Edit1->SetText("4");  // the pen's colour and width play no part in the text
    DoubleClick({100, 50});
    Type("第一行 one\n\nthird 三");
    Click(pen->SpeedButton17);
    const QImage expected = Expected(*pen->FontDialog1->Font(), {100, 50}, {"第一行 one", "", "third 三"});
    EXPECT_EQ(DifferingPixels(Picture(), expected), 0);
    // Guards against the comparison above passing because neither picture received any text. It
    // also fails for the -1 that DifferingPixels returns for unequal sizes.
    EXPECT_GT(DifferingPixels(Picture(), desktop), 50);
    // Nothing in the colour of the pen: the text takes the font's black.
    long red = 0;
    // The scanned area, x 90 to 299 and y 40 to 119, takes in the starts of the three rows at 50,
    // 70 and 90.
    for (int y = 40; y < 120; ++y)
        for (int x = 90; x < 300; ++x) red += QColor(Picture().pixel(x, y)) == QColor(255, 0, 0);
    EXPECT_EQ(red, 0);
    // Image2 has to receive the written text as well, not only the picture on show.
    EXPECT_EQ(DifferingPixels(pen->Image2->Picture()->Bitmap()->Image(), Picture()), 0);
    EXPECT_FALSE(pen->Panel5->Visible());
    EXPECT_FALSE(pen->Timer1->Enabled());
    EXPECT_FALSE(pen->Shape1->Visible());
}

TEST_F(TextPanelTest, TrailingLineBreakWritesTheSameLinesAndAnEmptyMemoWritesNothing) {
    DoubleClick({300, 200});
    Type("alpha\nbeta\n");
    // A line break at the end closes the second line and does not begin a third.
    EXPECT_EQ(pen->Memo1->Lines()->Count(), 2);
    Click(pen->SpeedButton17);
    EXPECT_EQ(DifferingPixels(Picture(), Expected(*pen->FontDialog1->Font(), {300, 200}, {"alpha", "beta"})), 0);

    pen->SpeedButton4->Click();
    // Makes Image2 differ from the desktop. Without this pixel the check on it below would pass
    // even if writing an empty memo left Image2 alone.
    pen->Image2->Picture()->Bitmap()->ScanLine(3)[3] = 0xff010203u;  // so a refresh of it shows
    DoubleClick({300, 200});
    Click(pen->SpeedButton17);
    EXPECT_EQ(DifferingPixels(Picture(), desktop), 0);
    EXPECT_EQ(DifferingPixels(pen->Image2->Picture()->Bitmap()->Image(), desktop), 0);
    EXPECT_FALSE(pen->Panel5->Visible());
}

TEST_F(TextPanelTest, SecondDoubleClickEmptiesTheMemoAndMovesTheCaret) {
    DoubleClick({100, 100});
    Type("lost");
    DoubleClick({250, 320});
    EXPECT_EQ(pen->Memo1->Lines()->Count(), 0);
    EXPECT_EQ(TextOrigin, Point(250, 320));
    // The caret is 3 pixels wide and 32 high with its top left corner at the pointer, since Bounds
    // takes a width and a height, not a far corner.
    EXPECT_EQ(pen->Shape1->BoundsRect(), Bounds(250, 320, 3, 32));
    EXPECT_TRUE(pen->Timer1->Enabled());
}

TEST_F(TextPanelTest, CancelWritesNothingAndTheChosenFontStays) {
    TFont big;
    big.SetName("宋体");
    big.SetHeight(-30);
    big.SetColor(clBlue);
    big.SetStyle(fsBold);
    // One answer only: a second font dialog would be cancelled by the responder, and it would show
    // in the count at the end.
    responder.fontAnswers = {big};
    DoubleClick({100, 100});
    Click(pen->SpeedButton5);
    EXPECT_EQ(*pen->Image1->Canvas()->Font(), big);
    EXPECT_EQ(pen->Memo1->Font().Height(), -16);  // the memo keeps its own font
    Type("gone");
    Click(pen->SpeedButton10);
    EXPECT_FALSE(pen->Panel5->Visible());
    EXPECT_FALSE(pen->Shape1->Visible());
    EXPECT_EQ(DifferingPixels(Picture(), desktop), 0);
    DoubleClick({120, 140});
    EXPECT_EQ(pen->Memo1->Lines()->Count(), 0);
    Type("kept font");
    Click(pen->SpeedButton17);
    // The font was chosen before the cancel, yet it is the one used after the panel is opened
    // again.
    EXPECT_EQ(DifferingPixels(Picture(), Expected(big, {120, 140}, {"kept font"})), 0);
    EXPECT_EQ(responder.fontOpenedWith.size(), 1u);
    // The dialog starts from the font in use before the choice, not from the answer given to it.
    EXPECT_EQ(responder.fontOpenedWith[0].Height(), -20);
}

TEST_F(TextPanelTest, WriteAfterRefreshWithoutReopeningUsesTheDefaultCanvasFont) {
    DoubleClick({150, 150});
    Type("plain");
    Click(pen->SpeedButton4);  // refresh while the panel stays open
    EXPECT_TRUE(pen->Panel5->Visible());
    EXPECT_EQ(pen->Memo1->Lines()->Strings(0), "plain");
    Click(pen->SpeedButton17);
    // The dialog's font reaches the canvas when the panel opens. The refresh came after that, so
    // the text is expected in a default TFont although the panel stayed open.
    EXPECT_EQ(DifferingPixels(Picture(), Expected(TFont(), {150, 150}, {"plain"})), 0);
}

TEST_F(TextPanelTest, EditButtonsFollowTheMemosStateAndActOnIt) {
    DoubleClick({100, 100});
    Type("copy me");
    // The cast is unchecked and relies on the memo's widget being a QPlainTextEdit; the selection
    // is made on that widget directly.
    auto* memo = static_cast<QPlainTextEdit*>(pen->Memo1->Widget());
    // The buttons' enabled state is brought up to date by this call, so it is repeated after each
    // change before the buttons are checked.
    pen->ActionList1->UpdateActions();
    EXPECT_FALSE(pen->SpeedButton12->Enabled());  // copy needs a selection
    EXPECT_FALSE(pen->SpeedButton15->Enabled());
    EXPECT_EQ(pen->SpeedButton12->Hint(), "复制");
    memo->selectAll();
    pen->ActionList1->UpdateActions();
    EXPECT_TRUE(pen->SpeedButton12->Enabled());
    EXPECT_TRUE(pen->SpeedButton13->Enabled());
    EXPECT_TRUE(pen->SpeedButton15->Enabled());
    Click(pen->SpeedButton12);
    EXPECT_EQ(QApplication::clipboard()->text(), "copy me");
    Click(pen->SpeedButton15);  // delete the selection
    EXPECT_EQ(pen->Memo1->Lines()->Count(), 0);
    pen->ActionList1->UpdateActions();
    EXPECT_TRUE(pen->SpeedButton14->Enabled());  // something to undo
    EXPECT_TRUE(pen->SpeedButton16->Enabled());  // text on the clipboard
    Click(pen->SpeedButton16);
    Click(pen->SpeedButton16);
    EXPECT_EQ(pen->Memo1->Lines()->Strings(0), "copy mecopy me");
    // Each paste is an undo step of its own, so one undo takes back the second copy and leaves the
    // first.
    Click(pen->SpeedButton14);
    EXPECT_EQ(pen->Memo1->Lines()->Strings(0), "copy me");
    EXPECT_EQ(pen->EditCopy1->ShortCut(), 16451);
    EXPECT_EQ(pen->EditDelete1->ShortCut(), 46);
    // The clipboard belongs to the whole process, so text left in it would be seen by tests that
    // run later.
    QApplication::clipboard()->clear();
}
