/*
 * Checks the screen pen's tools by sending mouse events to Image1 and comparing its pixels with a
 * reference. Image1 holds the picture being drawn on, and Image2 a clean copy that has to match it
 * once a stroke has ended. References come from the desktop picture with the final shape drawn on
 * it once, so a drag passes only if its intermediate bands have vanished. The eraser and the
 * magnifier also depend on global sizes set through the size box, which the tests read directly.
 * Popup menu, cursor and event order are checked along the way.
 */
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>

#include "platform/Raster.h"
#include "screenpen/SizePresets.h"
#include "tests/behaviour/LauncherFixture.h"

namespace {

class ScreenPenToolsTest : public LauncherTest {
protected:
    // The base SetUp must run first, as it creates the launcher from which the pen is opened. When
    // an ASSERT fails here, googletest skips the test body, so the tests can use pen and image
    // without checking them.
    void SetUp() override {
        LauncherTest::SetUp();
        pen = OpenScreenPen();
        ASSERT_NE(pen, nullptr);
        image = pen->Image1->Widget();
    }

    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { SendMouse(image, QEvent::MouseButtonPress, b, p); }
    // A move event changes no button and only reports those held down, hence NoButton as the
    // button and a separate mask. Passing NoButton for the mask as well makes it a plain hover.
    void Move(QPoint p, Qt::MouseButtons held = Qt::LeftButton) { SendMouse(image, QEvent::MouseMove, Qt::NoButton, p, held); }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { SendMouse(image, QEvent::MouseButtonRelease, b, p); }
    // A press, moves through the points, and a release at the last point unless told otherwise.
    void Drag(QPoint from, std::vector<QPoint> through, Qt::MouseButton b = Qt::LeftButton,
              std::optional<QPoint> releaseAt = std::nullopt) {
        // The same button is pressed, held and released. With no points to pass through, the
        // release falls on the press point, which makes the drag a click.
        Press(from, b);
        for (QPoint p : through) Move(p, b);
        Release(releaseAt ? *releaseAt : (through.empty() ? from : through.back()), b);
    }

    // QImage copies on write, so a picture kept in a variable stays as it was while later strokes
    // change the bitmap.
    QImage Picture() const { return pen->Image1->Picture()->Bitmap()->Image(); }
    QImage CleanCopy() const { return pen->Image2->Picture()->Bitmap()->Image(); }

    // The desktop picture with a shape drawn once, as the reference a stroke must leave.
    QImage Expected(const std::function<void(TCanvas*)>& draw) const {
        TBitmap b;
        b.SetSize(desktop.width(), desktop.height());
        b.Image() = desktop.convertToFormat(QImage::Format_RGB32);
        // Colour and width are read from the pen's controls at the moment of the call, so a test
        // must build its reference before it changes them.
        b.Canvas()->Pen()->SetColor(pen->Panel3->Color());
        b.Canvas()->Pen()->SetWidth(StrToInt(pen->Edit1->Text()));
        // Without a clear brush, Rectangle and Ellipse would fill their inside and cover the
        // desktop there.
        b.Canvas()->Brush()->SetStyle(bsClear);
        draw(b.Canvas());
        return b.Image();
    }

    // The numbers are those CurrentTool reports: 0 to 3 are freehand, line, rectangle and ellipse,
    // reached through the menu handlers, while 4 is the magnifier and 5 the eraser, reached
    // through their buttons. Other numbers change nothing.
    void ChooseTool(int tool) {
        switch (tool) {
            case 0: pen->N1Click(nullptr); break;
            case 1: pen->N2Click(nullptr); break;
            case 2: pen->N3Click(nullptr); break;
            case 3: pen->N4Click(nullptr); break;
            case 4: Click(pen->SpeedButton3); break;
            case 5: Click(pen->SpeedButton2); break;
        }
    }

    // Draws only for the tools 1 to 3 and uses whatever pen mode the canvas has, so it serves for
    // any of the band shapes.
    void DrawShapeOn(TCanvas* c, int tool, QPoint a, QPoint b) {
        if (tool == 1) {
            c->MoveTo(a.x(), a.y());
            c->LineTo(b.x(), b.y());
        } else if (tool == 2) {
            c->Rectangle(a.x(), a.y(), b.x(), b.y());
        } else if (tool == 3) {
            c->Ellipse(a.x(), a.y(), b.x(), b.y());
        }
    }

    TForm1* pen = nullptr;
    QWidget* image = nullptr;
};

// The override cursor holds for the whole application and is null when none is set, so that is
// tested before its shape.
bool CursorHidden() {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

}  // namespace

TEST_F(ScreenPenToolsTest, StartsWithThePenAndAClickDrawsNothingButRefreshesTheCleanCopy) {
    EXPECT_EQ(pen->CurrentTool(), 0);
    EXPECT_EQ(pen->Image1->Cursor(), crCross);
    for (int tool = 0; tool <= 3; ++tool) {
        ChooseTool(tool);
        pen->Image2->Picture()->Bitmap()->ScanLine(5)[5] = 0xff123456u;  // so a refresh of it shows
        Press({200, 150});
        Release({200, 150});
        EXPECT_EQ(DifferingPixels(Picture(), desktop), 0) << "tool " << tool;
        EXPECT_EQ(DifferingPixels(CleanCopy(), Picture()), 0) << "tool " << tool;
        EXPECT_EQ(pen->Image1->Canvas()->Pen()->Mode(), pmCopy) << "tool " << tool;
        EXPECT_FALSE(pen->StrokeUnderWay());
    }
}

TEST_F(ScreenPenToolsTest, MoveWithoutAPressChangesNothing) {
    pen->Image1->SetCursor(crHandPoint);
    const TPenMode mode = pen->Image1->Canvas()->Pen()->Mode();
    for (int tool : {0, 2}) {
        ChooseTool(tool);
        // The cursor is set again after the tool is chosen, since choosing one may set its own. A
        // hover that touched it would then show.
        pen->Image1->SetCursor(crHandPoint);
        Move({100, 100}, Qt::NoButton);
        Move({300, 200}, Qt::NoButton);
        EXPECT_EQ(DifferingPixels(Picture(), desktop), 0);
        EXPECT_EQ(pen->Image1->Cursor(), crHandPoint);
        EXPECT_EQ(pen->Image1->Canvas()->Pen()->Mode(), mode);
    }
}

TEST_F(ScreenPenToolsTest, BandReleasedAtTheLastMoveLeavesExactlyTheFinalShape) {
    pen->Edit1->SetText("3");
    std::vector<QPoint> path;
    // The twelve points run from (143, 107) to (396, 294), so eleven bands have to be erased
    // before the last one. A single one left over would differ from the reference.
    for (int i = 1; i <= 12; ++i) path.push_back(QPoint(120 + i * 23, 90 + i * 17));
    for (int tool = 1; tool <= 3; ++tool) {
        pen->SpeedButton4->Click();  // refresh: start from the frozen screen
        ChooseTool(tool);
        Drag({120, 90}, path);
        const QImage expected = Expected([&](TCanvas* c) { DrawShapeOn(c, tool, {120, 90}, path.back()); });
        EXPECT_EQ(DifferingPixels(Picture(), expected), 0) << "tool " << tool;
        EXPECT_EQ(DifferingPixels(CleanCopy(), expected), 0) << "tool " << tool;
    }
}

TEST_F(ScreenPenToolsTest, BandReleasedElsewhereStaysInvertedOutsideTheFinalShape) {
    ChooseTool(2);
    // The last move ends at (300, 250) but the release comes at (350, 280). The reference
    // therefore keeps the inverted band to the last move and adds the solid rectangle to the
    // release point. When both points are the same, the solid shape covers the band and nothing of
    // it is seen.
    Drag({100, 100}, {{200, 160}, {300, 250}}, Qt::LeftButton, QPoint(350, 280));
    const QImage expected = Expected([&](TCanvas* c) {
        c->Pen()->SetMode(pmNotXor);
        c->Rectangle(100, 100, 300, 250);
        c->Pen()->SetMode(pmCopy);
        c->Rectangle(100, 100, 350, 280);
    });
    EXPECT_EQ(DifferingPixels(Picture(), expected), 0);
    // The band to y = 250 has its bottom edge on row 249, because a rectangle leaves out its lower
    // bound. There the red pen must be merged with the desktop pixel by NotXor; the mask drops the
    // alpha byte.
    const QRgb original = desktop.pixel(200, 249), now = Picture().pixel(200, 249);
    EXPECT_EQ(now & 0xffffff, RasterOp(pmNotXor, PixelOf(clRed), original) & 0xffffff);
}

TEST_F(ScreenPenToolsTest, LineDraggedBackOntoItsPressPointLeavesNothing) {
    ChooseTool(1);
    Press({150, 150});
    Move({260, 210});
    // Shows that a band was really on the picture, without which the checks after it would prove
    // nothing.
    EXPECT_GT(DifferingPixels(Picture(), desktop), 0);
    // This move erases the band to (260, 210), and the new line from the press point to itself has
    // no length and marks no pixel.
    Move({150, 150});
    EXPECT_EQ(DifferingPixels(Picture(), desktop), 0);
    Release({150, 150});
    EXPECT_EQ(DifferingPixels(Picture(), desktop), 0);
}

TEST_F(ScreenPenToolsTest, ShapesDraggedInAllFourDirectionsAreTheSame) {
    for (int tool : {2, 3}) {
        ChooseTool(tool);
        std::vector<QImage> results;
        // The four drags start from the four corners of one rectangle, (100, 80) to (300, 220), so
        // the order of the corners is the only difference.
        const std::pair<QPoint, QPoint> drags[] = {
            {{100, 80}, {300, 220}}, {{300, 220}, {100, 80}}, {{300, 80}, {100, 220}}, {{100, 220}, {300, 80}}};
        for (const auto& d : drags) {
            // Refreshing puts the frozen screen back but keeps the chosen tool, so a result holds
            // one shape only.
            pen->SpeedButton4->Click();
            Drag(d.first, {d.second});
            results.push_back(Picture());
        }
        for (size_t i = 1; i < results.size(); ++i) EXPECT_EQ(DifferingPixels(results[i], results[0]), 0) << "tool " << tool;
        // Four empty pictures would also be equal, so the first must differ from the desktop.
        EXPECT_GT(DifferingPixels(results[0], desktop), 0);
    }
}

TEST_F(ScreenPenToolsTest, WidthZeroIsOnePixelWideAndAWideBandStillRestores) {
    ChooseTool(2);
    pen->Edit1->SetText("0");
    Drag({100, 100}, {{300, 200}});
    // Column 200 is in the middle of the top edge, away from the corners. Row 100 must be marked,
    // with rows 99 and 101 beside it untouched.
    EXPECT_NE(Picture().pixel(200, 100), desktop.pixel(200, 100));
    EXPECT_EQ(Picture().pixel(200, 99), desktop.pixel(200, 99));
    EXPECT_EQ(Picture().pixel(200, 101), desktop.pixel(200, 101));

    pen->SpeedButton4->Click();
    pen->Edit1->SetText("25");
    // The button stays down until the comparison is done, because the band exists only during the
    // stroke.
    Press({150, 120});
    Move({420, 330});
    Move({260, 200});
    // Only the band to the last point is on the picture: the band before it went without a trace.
    const QImage expected = Expected([&](TCanvas* c) {
        // NotXor applied twice gives the old pixel back, so the first band must be drawn again
        // with the same corners and the same width of 25 to vanish. Its thick edges overlap those
        // of the second band, which would reveal an incomplete erase.
        c->Pen()->SetMode(pmNotXor);
        c->Rectangle(150, 120, 260, 200);
    });
    EXPECT_EQ(DifferingPixels(Picture(), expected), 0);
    Release({260, 200});
}

TEST_F(ScreenPenToolsTest, FreehandPenDrawsSegmentsInTheSwatchColourAndWidth) {
    responder.colorAnswers = {{true, clLime}};
    Click(pen->Panel3);
    EXPECT_EQ(pen->Panel3->Color(), clLime);
    EXPECT_EQ(responder.colorDialogOpenedWith.back(), clBlack);  // its own colour, not the swatch's
    EXPECT_EQ(mainfrm->Panel2->Color(), clRed);                  // the launcher keeps its own
    pen->Edit1->SetText("5");
    // Two moves make two segments, and the reference draws them separately, each with its own
    // MoveTo. The ends at the corner (150, 100) thus look the same in both pictures.
    Drag({100, 100}, {{150, 100}, {150, 180}});
    const QImage expected = Expected([](TCanvas* c) {
        c->Pen()->SetMode(pmCopy);
        c->MoveTo(100, 100);
        c->LineTo(150, 100);
        c->MoveTo(150, 100);
        c->LineTo(150, 180);
    });
    EXPECT_EQ(DifferingPixels(Picture(), expected), 0);
    // (125, 100) lies halfway along the first segment, so it must be pure lime.
    EXPECT_EQ(QColor(Picture().pixel(125, 100)), QColor(0, 255, 0));
}

TEST_F(ScreenPenToolsTest, RightButtonDrawsLikeTheLeftAndOpensTheMenuAfterTheRelease) {
    ChooseTool(2);
    // Both start at values that fail the checks below, so a handler that never ran is noticed too.
    bool strokeOpenAtPopup = true;
    long cleanCopyBehind = -1;
    // The state is recorded at the instant the menu opens. Looking at it after the drag could not
    // tell whether the stroke had ended before or after that.
    pen->PopupMenu1->OnPopup = [&](TObject*) {
        strokeOpenAtPopup = pen->StrokeUnderWay();
        cleanCopyBehind = DifferingPixels(CleanCopy(), Picture());
    };
    Drag({100, 100}, {{200, 150}, {250, 200}}, Qt::RightButton);
    const QImage expected = Expected([](TCanvas* c) { c->Rectangle(100, 100, 250, 200); });
    EXPECT_EQ(DifferingPixels(Picture(), expected), 0);
    ASSERT_TRUE(pen->PopupMenu1->IsOpen());
    EXPECT_FALSE(strokeOpenAtPopup);  // the release was handled before the menu opened
    EXPECT_EQ(cleanCopyBehind, 0);
    // The menu is placed in screen coordinates, so the release point is converted from the
    // picture's own.
    const QPoint at = image->mapToGlobal(QPoint(250, 200));
    EXPECT_EQ(pen->PopupMenu1->PopupPoint(), Point(at.x(), at.y()));
    PressKey(pen->PopupMenu1->MenuWindow(), Qt::Key_Escape);
    EXPECT_FALSE(pen->PopupMenu1->IsOpen());
}

TEST_F(ScreenPenToolsTest, MenuItemsAreColouredBoxesAndTheKeyboardChoosesATool) {
    Press({400, 300}, Qt::RightButton);
    Release({400, 300}, Qt::RightButton);
    ASSERT_TRUE(pen->PopupMenu1->IsOpen());
    QWidget* menu = pen->PopupMenu1->MenuWindow();
    PressKey(menu, Qt::Key_Down);  // highlights the first item
    const QImage shot = menu->grab().toImage();
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 255)};
    for (int i = 0; i < 4; ++i) {
        const TRect r = pen->PopupMenu1->ItemRect(i);
        // Inside the box, left of the label: the item's colour, highlighted or not.
        EXPECT_EQ(shot.pixelColor(r.Left + 3, r.Top + 3), colours[i]) << "item " << i;
        EXPECT_EQ(shot.pixelColor(r.Left, r.Top + 3), QColor(0, 0, 0)) << "item " << i << " frame";
        // Looks for nearly white pixels in the part of the box where the label stands. None of the
        // four item colours has all three channels above 200, so the background cannot be mistaken
        // for the text, and the threshold allows for smoothed edges.
        bool white = false;
        for (int x = r.Left + 8; x < r.Left + 40; ++x)
            for (int y = r.Top + 4; y < r.Top + 16; ++y) {
                const QColor c = shot.pixelColor(x, y);
                white |= c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        EXPECT_EQ(white, i == 0) << "item " << i << ": only the highlighted label is in the highlight colour";
    }
    // The first item is already highlighted, so two more steps reach index 2, which has to select
    // tool 2.
    PressKey(menu, Qt::Key_Down);
    PressKey(menu, Qt::Key_Down);
    PressKey(menu, Qt::Key_Return);
    EXPECT_FALSE(pen->PopupMenu1->IsOpen());
    EXPECT_EQ(pen->CurrentTool(), 2);
    EXPECT_EQ(pen->Image1->Cursor(), crCross);
}

TEST_F(ScreenPenToolsTest, EraserBringsBackTheScreenAtOpeningAndLeavesNoOutline) {
    pen->Edit1->SetText("9");
    Drag({100, 200}, {{200, 200}, {300, 200}, {400, 200}});  // ink
    // Makes sure there is ink to erase; otherwise the comparison with the desktop would succeed
    // without any erasing.
    ASSERT_GT(DifferingPixels(Picture().copy(100, 190, 300, 20), desktop.copy(100, 190, 300, 20)), 0);
    // The second round repeats the erasing after a refresh and fresh ink, since what the eraser
    // restores must still be the opening screen.
    for (bool afterRefresh : {false, true}) {
        if (afterRefresh) {
            pen->SpeedButton4->Click();
            Drag({100, 200}, {{400, 200}});
        }
        ChooseTool(5);
        EXPECT_EQ(pen->Image1->Cursor(), crHandPoint);
        std::vector<QPoint> path;
        // Steps of 8 pixels are far smaller than the eraser's square, so neighbouring squares
        // overlap and no strip of ink is left between them.
        for (int x = 110; x <= 390; x += 8) path.push_back(QPoint(x, 202));
        Drag({100, 202}, path);
        EXPECT_EQ(DifferingPixels(Picture().copy(100, 194, 300, 14), desktop.copy(100, 194, 300, 14)), 0)
            << (afterRefresh ? "after refresh" : "");
        // Counts the pixels in the outline's colour over a 400 by 110 area around the path. The
        // comparison above covers only the rows of the stroke, and the outline reaches beyond
        // them.
        long skyBlue = 0;
        const QImage now = Picture();
        for (int y = 150; y < 260; ++y)
            for (int x = 60; x < 460; ++x) skyBlue += QColor(now.pixel(x, y)) == QColor(166, 202, 240);
        EXPECT_EQ(skyBlue, 0) << "an eraser outline stayed behind";
        EXPECT_EQ(DifferingPixels(CleanCopy(), Picture()), 0);
        // Back to the freehand pen, because the second round has to draw its ink before it can
        // erase.
        pen->N1Click(nullptr);
    }
}

TEST_F(ScreenPenToolsTest, EraserClickRestoresItsSquareAroundThePressPoint) {
    pen->Edit1->SetText("40");
    Drag({50, 300}, {{700, 300}});
    ChooseTool(5);
    Press({300, 300});
    Release({300, 300});
    // The square reaches 14 left of and above the point and EraserSize right of and below it.
    EXPECT_EQ(DifferingPixels(Picture().copy(286, 286, 64, 64), desktop.copy(286, 286, 64, 64)), 0);
    // Columns 284 and 351 lie just outside the square, so their ink must survive.
    EXPECT_NE(Picture().pixel(284, 300), desktop.pixel(284, 300));
    EXPECT_NE(Picture().pixel(351, 300), desktop.pixel(351, 300));
}

TEST_F(ScreenPenToolsTest, MagnifierShowsAnEnlargedLensInPlaceOfTheCursorAndLeavesNothing) {
    pen->Edit1->SetText("6");
    Drag({330, 260}, {{470, 260}});  // ink of an earlier stroke, to be seen in the lens
    const QImage before = Picture();
    struct Row {
        int item;
        int half;
    };
    // Rows pair an item of the size box with half the side of the lens it must give.
    for (const Row& row : {Row{0, 45}, Row{1, 65}, Row{2, 75}}) {
        QComboBox* box = static_cast<QComboBox*>(pen->ComboBox1->Widget());
        box->setCurrentIndex(row.item);
        // Setting the index from code does not make QComboBox emit activated, which it keeps for
        // choices by the user, so the test emits it.
        emit box->activated(row.item);
        // Fatal on a mismatch, since the coordinates below are all computed from this half size.
        ASSERT_EQ(MagnifierHalf, row.half);
        ChooseTool(4);
        Press({380, 280});
        // The press alone must leave the cursor visible; it is expected to be hidden once the
        // pointer has moved.
        EXPECT_FALSE(CursorHidden());
        Move({390, 270});
        Move({400, 262});
        EXPECT_TRUE(CursorHidden());
        const QImage lens = Picture();
        // The lens square around the pointer shows the 70-pixel square around it, stretched.
        const int h = row.half;
        // The samples are the top left corner, the centre, the last pixel and one off the axes.
        // For h = 65 the offset 129 maps to 129 * 70 / 130 = 69, the last source column, and the
        // centre offset 65 maps to 35, the pointer itself.
        for (const QPoint& d : {QPoint(0, 0), QPoint(h, h), QPoint(2 * h - 1, 2 * h - 1), QPoint(h / 3, 2 * h - 5)}) {
            const QPoint dest(400 - h + d.x(), 262 - h + d.y());
            const QPoint src(400 - 35 + d.x() * 70 / (2 * h), 262 - 35 + d.y() * 70 / (2 * h));
            EXPECT_EQ(lens.pixel(dest), before.pixel(src)) << "preset " << row.item << " at " << d.x() << "," << d.y();
        }
        // 400 + h is the first column right of the lens and 400 - h - 1 the first on its left, so
        // both must be unchanged.
        EXPECT_EQ(lens.pixel(400 + h, 262), before.pixel(400 + h, 262));
        EXPECT_EQ(lens.pixel(400 - h - 1, 262), before.pixel(400 - h - 1, 262));
        // The earlier ink must appear in the lens, which shows that it enlarges the picture as
        // drawn and not the bare screen.
        bool inkInLens = false;
        for (int x = 400 - h; x < 400 + h && !inkInLens; ++x)
            for (int y = 262 - h; y < 262 + h && !inkInLens; ++y) inkInLens |= QColor(lens.pixel(x, y)) == QColor(255, 0, 0);
        EXPECT_TRUE(inkInLens);
        Release({400, 262});
        EXPECT_FALSE(CursorHidden());
        EXPECT_EQ(DifferingPixels(Picture(), before), 0) << "preset " << row.item;
        EXPECT_EQ(DifferingPixels(CleanCopy(), before), 0);
    }
    // A click without a move, in which the lens has never followed the pointer, must also end with
    // a visible cursor and an unchanged picture.
    Press({500, 400});
    Release({500, 400});
    EXPECT_FALSE(CursorHidden());
    EXPECT_EQ(DifferingPixels(Picture(), before), 0);
}

TEST_F(ScreenPenToolsTest, LensNearTheEdgeShowsOnlyWhatLiesInsideThePicture) {
    const QImage before = Picture();
    ChooseTool(4);
    Press({5, 5});
    Move({3, 4});
    Move({2, 2});
    const QImage lens = Picture();
    EXPECT_EQ(lens.pixel(0, 0), before.pixel(0, 0));  // its source lies off the picture
    // The lens starts at 2 - 65 = -63, so column 60 has the offset 123 and shows source column 2 -
    // 35 + 123 * 70 / 130 = 33. Cutting the lens at the edge must not shift this mapping.
    EXPECT_EQ(lens.pixel(60, 60), before.pixel(2 - 35 + (60 + 63) * 70 / 130, 2 - 35 + (60 + 63) * 70 / 130));
    Release({2, 2});
    EXPECT_EQ(DifferingPixels(Picture(), before), 0);
}

TEST_F(ScreenPenToolsTest, SizeBoxAppliesExactlyItsItemsAndNothingElse) {
    QComboBox* box = static_cast<QComboBox*>(pen->ComboBox1->Widget());
    EXPECT_EQ(pen->ComboBox1->Text(), "中号");
    for (int i = 0; i < 3; ++i) {
        box->setCurrentIndex(i);
        emit box->activated(i);
        // The item index is also the index in kSizePresets, so the order of the items and that of
        // the table have to stay the same.
        const SizePreset& p = kSizePresets[i];
        EXPECT_EQ(MagnifierSourceHalf, p.magnifierSourceHalf);
        EXPECT_EQ(MagnifierHalf, p.magnifierHalf);
        EXPECT_EQ(EraserSize, p.eraserSize);
        EXPECT_EQ(EraserW, p.eraserW);
        EXPECT_EQ(EraserH, p.eraserH);
    }
    // A fragment, the characters swapped, a lone first character, unrelated letters and a leading
    // space: only an exact item text may change the sizes.
    for (const char* typed : {"小", "号小", "中", "abc", " 小号"}) {
        box->lineEdit()->clear();
        TypeText(box->lineEdit(), QString::fromUtf8(typed));
        EXPECT_EQ(EraserSize, 60) << typed;  // the large row stays in force
    }
    box->lineEdit()->clear();
    TypeText(box->lineEdit(), QString::fromUtf8("小号"));
    EXPECT_EQ(EraserSize, 40);

    // The next screen pen starts on the medium row again.
    Click(pen->SpeedButton6);
    // Lets the closing run to its end before another screen pen is opened.
    PumpEvents();
    TForm1* next = OpenScreenPen();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ComboBox1->Text(), "中号");
    // The sizes are global and were left on the small row, with 40, so 50 shows that opening a
    // screen pen sets them anew.
    EXPECT_EQ(EraserSize, 50);
    EXPECT_EQ(next->CurrentTool(), 0);
    // The old form must not be used from here on. The image member still belongs to it, so Press,
    // Move and Release would need a new image first.
    pen = next;
}

TEST_F(ScreenPenToolsTest, DoubleClickGivesTheToolTwoPressesAndReleases) {
    ChooseTool(5);
    pen->Edit1->SetText("30");
    pen->SpeedButton4->Click();
    Drag({100, 400}, {{600, 400}});
    ChooseTool(5);
    int downs = 0, ups = 0, dbl = 0;
    std::vector<std::string> order;
    // The form's own handlers are copied before they are replaced, so the recording ones can pass
    // the event on and the eraser still works.
    auto down = pen->Image1->OnMouseDown;
    auto up = pen->Image1->OnMouseUp;
    pen->Image1->OnMouseDown = [&](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { order.push_back("down"); ++downs; down(s, b, sh, x, y); };
    pen->Image1->OnMouseUp = [&](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { order.push_back("up"); ++ups; up(s, b, sh, x, y); };
    pen->Image1->OnDblClick = [&](TObject*) { order.push_back("dbl"); ++dbl; };
    Press({300, 400});
    Release({300, 400});
    // Qt reports the second press of a double click as this event instead of a normal press. The
    // control has to turn it into both OnDblClick and OnMouseDown, in that order.
    SendMouse(image, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(300, 400));
    Release({300, 400});
    EXPECT_EQ(order, (std::vector<std::string>{"down", "up", "dbl", "down", "up"}));
    EXPECT_EQ(DifferingPixels(Picture().copy(286, 386, 64, 64), desktop.copy(286, 386, 64, 64)), 0);
}
