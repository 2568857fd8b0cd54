/*
 * Checks the snapshot tool, which copies the inside of a dragged band into the bitmap of Image4
 * and shows it in the viewer, Panel1. SetUp opens the screen pen and selects the tool, so a test
 * can start with a drag. The desktop picture serves as the source: the tests compute which of its
 * pixels a sampled snapshot pixel must show. The rest covers drags without extent, zooming, whose
 * size carries over to the next snapshot, and the actions that hide the viewer.
 */
#include "tests/behaviour/LauncherFixture.h"

namespace {

class SnapshotTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        pen = OpenScreenPen();
        ASSERT_NE(pen, nullptr);
        image = pen->Image1->Widget();
        Click(pen->SpeedButton7);
    }
    void Drag(QPoint from, QPoint to) {
        SendMouse(image, QEvent::MouseButtonPress, Qt::LeftButton, from);
        // The stop halfway draws a band that has to be replaced by the final one, so the drag also
        // tests that bands are erased.
        const QPoint mid = (from + to) / 2;
        SendMouse(image, QEvent::MouseMove, Qt::NoButton, mid, Qt::LeftButton);
        SendMouse(image, QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton);
        SendMouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    }
    QImage Snapshot() const { return pen->Image4->Picture()->Bitmap()->Image(); }
    QRgb Desktop(int x, int y) const { return desktop.pixel(x, y); }

    TForm1* pen = nullptr;
    QWidget* image = nullptr;
};

}  // namespace

TEST_F(SnapshotTest, DragDownAndRightCopiesTheBandsInsideStretchedIntoTheViewer) {
    EXPECT_EQ(pen->CurrentTool(), 6);
    EXPECT_EQ(pen->Image1->Cursor(), crCross);
    EXPECT_FALSE(pen->Panel1->Visible());
    Drag({100, 100}, {300, 200});
    EXPECT_TRUE(pen->Panel1->Showing());
    const QImage shot = Snapshot();
    // Fatal on a wrong size, because the samples below would otherwise read outside the bitmap.
    ASSERT_EQ(shot.size(), QSize(260, 185));
    // Destination column i, row j shows source (101 + i * 198 / 200, 101 + j * 98 / 100).
    for (const QPoint& d : {QPoint(0, 0), QPoint(199, 99), QPoint(57, 31), QPoint(120, 80)})
        EXPECT_EQ(shot.pixel(d), Desktop(101 + d.x() * 198 / 200, 101 + d.y() * 98 / 100)) << d.x() << "," << d.y();
    // The copy fills 200 by 100 pixels of the 260 by 185 bitmap. (200, 0) is the first column to
    // its right and (0, 100) the first row below it; the rest must be white.
    for (const QPoint& white : {QPoint(200, 0), QPoint(0, 100), QPoint(259, 184), QPoint(230, 50)})
        EXPECT_EQ(QColor(shot.pixel(white)), QColor(255, 255, 255)) << white.x() << "," << white.y();
    // The band is gone from the picture, and the clean copy has none either.
    EXPECT_EQ(DifferingPixels(pen->Image1->Picture()->Bitmap()->Image(), desktop), 0);
    EXPECT_EQ(DifferingPixels(pen->Image2->Picture()->Bitmap()->Image(), desktop), 0);
    EXPECT_EQ(pen->Image1->Canvas()->Pen()->Mode(), pmCopy);
}

TEST_F(SnapshotTest, DragUpAndLeftMirrorsAndFlipsTheCopy) {
    Drag({300, 200}, {100, 100});
    const QImage shot = Snapshot();
    ASSERT_EQ(shot.size(), QSize(260, 185));
    // The source runs from (298, 198) back to (102, 102): column i shows x = 297 - i * 196 / 200.
    for (const QPoint& d : {QPoint(0, 0), QPoint(199, 99), QPoint(60, 20)})
        EXPECT_EQ(shot.pixel(d), Desktop(297 - d.x() * 196 / 200, 197 - d.y() * 96 / 100)) << d.x() << "," << d.y();
    // The last pixel traced: 297 - 199 * 196 / 200 = 102 and 197 - 99 * 96 / 100 = 102.
    EXPECT_EQ(shot.pixel(199, 99), Desktop(102, 102));
    EXPECT_EQ(QColor(shot.pixel(210, 10)), QColor(255, 255, 255));
}

TEST_F(SnapshotTest, SnapshotWithoutExtentHidesTheViewer) {
    Drag({100, 100}, {300, 200});
    ASSERT_TRUE(pen->Panel1->Visible());
    // A click, a level drag and an upright drag: one side without length is enough to leave
    // nothing to copy.
    for (const std::pair<QPoint, QPoint>& d : {std::pair<QPoint, QPoint>{{150, 150}, {150, 150}},
                                               {{100, 120}, {300, 120}}, {{200, 100}, {200, 300}}}) {
        Drag(d.first, d.second);
        EXPECT_FALSE(pen->Panel1->Visible());
        // A normal drag brings the viewer back, so the next empty drag again has something to
        // hide.
        Drag({100, 100}, {300, 200});
        EXPECT_TRUE(pen->Panel1->Visible());
    }
}

TEST_F(SnapshotTest, ZoomChangesTheControlAndCarriesOverToTheNextSnapshot) {
    Drag({100, 100}, {300, 200});
    // A click adds 10 to both sides, so two take 260 by 185 to 280 by 205.
    Click(pen->SpeedButton1);
    Click(pen->SpeedButton1);
    EXPECT_EQ(pen->Image4->Width(), 280);
    EXPECT_EQ(pen->Image4->Height(), 205);
    EXPECT_EQ(Snapshot().size(), QSize(260, 185));  // the bitmap is shown stretched
    const QImage shown = pen->Image4->Widget()->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(280, 205));
    // The last pixel shown must come from the last pixel of the bitmap, so the stretching covers
    // all of it.
    EXPECT_EQ(shown.pixel(279, 204), Snapshot().pixel(259, 184));
    EXPECT_EQ(pen->Panel1->BoundsRect(), Bounds(8, 16, 281, 241));  // the viewer keeps its place and size
    Drag({50, 50}, {450, 350});
    EXPECT_EQ(Snapshot().size(), QSize(280, 205));
    Click(pen->SpeedButton8);
    EXPECT_EQ(pen->Image4->Width(), 270);
    EXPECT_EQ(pen->Image4->Height(), 195);
}

TEST_F(SnapshotTest, ShrunkToNothingTheViewerMakesAOnePixelSnapshotWithoutFailing) {
    // Thirty steps of 10 would lead to -40 by -115, so both sides have to stop at 0.
    for (int i = 0; i < 30; ++i) Click(pen->SpeedButton8);
    EXPECT_EQ(pen->Image4->Width(), 0);
    EXPECT_EQ(pen->Image4->Height(), 0);
    Drag({100, 100}, {300, 200});
    EXPECT_TRUE(responder.messages.empty());
    // A bitmap cannot usefully be empty, so the snapshot keeps one pixel, taken from the first
    // pixel inside the band.
    EXPECT_EQ(Snapshot().size(), QSize(1, 1));
    EXPECT_EQ(Snapshot().pixel(0, 0), Desktop(101, 101));
    Click(pen->SpeedButton1);
    EXPECT_EQ(pen->Image4->Width(), 10);
}

TEST_F(SnapshotTest, PressesRefreshAndCloseHideTheViewer) {
    Drag({100, 100}, {300, 200});
    Click(pen->SpeedButton11);
    EXPECT_FALSE(pen->Panel1->Visible());
    EXPECT_EQ(Snapshot().size(), QSize(260, 185));  // kept until the next snapshot
    Drag({100, 100}, {300, 200});
    Click(pen->SpeedButton4);
    EXPECT_FALSE(pen->Panel1->Visible());
    Drag({100, 100}, {300, 200});
    // With another tool chosen, a mere press on the picture must hide the viewer, the right button
    // included. The release follows only after the check, so it cannot be the cause.
    pen->N1Click(nullptr);
    SendMouse(image, QEvent::MouseButtonPress, Qt::RightButton, QPoint(500, 400));
    EXPECT_FALSE(pen->Panel1->Visible());
    SendMouse(image, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(500, 400));
}

TEST_F(SnapshotTest, TheBandIsNeverInTheSnapshot) {
    // Over a flat colour any inverted band pixel would show.
    QImage flat(desktop.size(), QImage::Format_RGB32);
    flat.fill(QColor(30, 140, 200));
    pen->Image1->Picture()->Bitmap()->Image() = flat;
    SendMouse(image, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
    // The tenth move reaches (350, 270), the release point, so the band is 250 by 170, the area
    // scanned below.
    for (int i = 1; i <= 10; ++i) SendMouse(image, QEvent::MouseMove, Qt::NoButton, QPoint(100 + 25 * i, 100 + 17 * i), Qt::LeftButton);
    SendMouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(350, 270));
    const QImage shot = Snapshot();
    // ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 250; ++x) ASSERT_EQ(QColor(shot.pixel(x, y)), QColor(30, 140, 200)) << x << "," << y;
    EXPECT_EQ(DifferingPixels(pen->Image1->Picture()->Bitmap()->Image(), flat), 0);
}
