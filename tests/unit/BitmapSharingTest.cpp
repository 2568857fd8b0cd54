// A bitmap copy shares its pixels until one side writes: every way of writing must give the writer
// its own pixels first, so the other bitmap never sees the change. And a bitmap given a size reads
// white before anything is drawn on it, although it holds no pixels yet.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TPicture.h"
#include "platform/Windows.h"
#include "platform/qt/ScreenGrab.h"
#include "tests/support/TestSupport.h"

namespace {

// Width and height differ, so swapping them would show, and the rectangles used by the write paths
// all fit inside.
constexpr int kW = 64;
constexpr int kH = 48;

// A bitmap holding the pattern picture of that seed.
void Paint(TBitmap& b, int seed) {
    // The size comes first, because ScanLine needs rows to point into.
    b.SetSize(kW, kH);
    const QImage pattern = PatternPicture(kW, kH, seed);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) b.ScanLine(y)[x] = reinterpret_cast<const QRgb*>(pattern.constScanLine(y))[x];
}

// One way of changing a bitmap. The write must alter at least one pixel or the size of a painted
// bitmap, since the tests also check that it had an effect; the name labels failures.
struct WritePath {
    std::string name;
    std::function<void(TBitmap&)> write;
};

std::vector<WritePath> WritePaths() {
    return {
        {"scan line", [](TBitmap& b) { b.ScanLine(5)[7] = 0xff123456u; }},
        {"rectangle",
         [](TBitmap& b) {
             b.Canvas()->Pen()->SetColor(clRed);
             b.Canvas()->Brush()->SetColor(clBlue);
             b.Canvas()->Rectangle(4, 4, 30, 20);
         }},
        {"line in the inverting mode",
         [](TBitmap& b) {
             // Inverting reads the old pixel to make the new one, so the writer's own pixels must
             // already hold the shared content when the line is drawn.
             b.Canvas()->Pen()->SetMode(pmNot);
             b.Canvas()->MoveTo(0, 0);
             b.Canvas()->LineTo(40, 30);
         }},
        {"fill",
         [](TBitmap& b) {
             b.Canvas()->Brush()->SetColor(clLime);
             b.Canvas()->FillRect(Rect(10, 10, 20, 30));
         }},
        {"copy from another bitmap",
         [](TBitmap& b) {
             // The source is painted with a seed the tests do not use for their own bitmaps, so
             // the copied pixels differ from those they replace. It is gone when the lambda
             // returns.
             TBitmap other;
             Paint(other, 7);
             b.Canvas()->CopyRect(Rect(0, 0, 20, 20), other.Canvas(), Rect(10, 10, 30, 30));
         }},
        {"copy within itself",
         [](TBitmap& b) { b.Canvas()->CopyRect(Rect(0, 0, 20, 20), b.Canvas(), Rect(30, 20, 50, 40)); }},
        {"text",
         [](TBitmap& b) {
             b.Canvas()->Font()->SetColor(clBlack);
             b.Canvas()->Brush()->SetColor(clYellow);
             b.Canvas()->TextOut(2, 2, "Ab");
         }},
        {"new size", [](TBitmap& b) { b.SetSize(kW / 2, kH); }},
    };
}

}  // namespace

TEST(TBitmap, EveryWriteToACopyLeavesTheOriginalUnchanged) {
    // Each path gets fresh bitmaps, so pen, brush and pixel changes do not carry over to the next
    // one.
    for (const WritePath& path : WritePaths()) {
        SCOPED_TRACE(path.name);
        TBitmap original;
        Paint(original, 1);
        // QImage shares its pixels as well, so a deep copy is taken. A plain copy might share
        // memory with the bitmap under test and change along with it.
        const QImage before = original.Image().copy();
        TBitmap copy;
        copy.Assign(&original);
        ASSERT_EQ(DifferingPixels(copy.Image(), before), 0);
        path.write(copy);
        // The path that sets a new size gives -1 here, as the sizes no longer agree, and that
        // counts as a change too.
        EXPECT_NE(DifferingPixels(copy.Image(), before), 0);  // the write did happen
        EXPECT_EQ(DifferingPixels(original.Image(), before), 0);
    }
}

// The reverse direction, with two holders at once: a bitmap copy and a picture must both keep the
// old pixels when the original is written.
TEST(TBitmap, EveryWriteToTheOriginalLeavesItsCopiesUnchanged) {
    for (const WritePath& path : WritePaths()) {
        SCOPED_TRACE(path.name);
        TBitmap original;
        Paint(original, 2);
        const QImage before = original.Image().copy();
        TBitmap copy;
        copy.Assign(&original);
        TPicture picture;
        picture.SetBitmap(&original);
        path.write(original);
        EXPECT_NE(DifferingPixels(original.Image(), before), 0);
        EXPECT_EQ(DifferingPixels(copy.Image(), before), 0);
        EXPECT_EQ(DifferingPixels(picture.Bitmap()->Image(), before), 0);
    }
}

TEST(TBitmap, CopiesOfCopiesStayApartAsEachIsDrawnOn) {
    TBitmap a;
    Paint(a, 3);
    TBitmap b;
    b.Assign(&a);
    TBitmap c;
    c.Assign(&b);
    // ScanLine values are 0xAARRGGBB, so this one is pure blue and the next pure green, matching
    // clBlue and clLime. The pattern has red 100 at (1, 1) and 107 at (2, 2), so neither colour is
    // there by chance.
    b.ScanLine(1)[1] = 0xff0000ffu;
    c.ScanLine(2)[2] = 0xff00ff00u;
    EXPECT_EQ(b.Pixel(1, 1), clBlue);
    EXPECT_NE(c.Pixel(1, 1), clBlue);
    EXPECT_NE(a.Pixel(1, 1), clBlue);
    EXPECT_EQ(c.Pixel(2, 2), clLime);
    EXPECT_NE(b.Pixel(2, 2), clLime);
    EXPECT_NE(a.Pixel(2, 2), clLime);
}

TEST(TBitmap, AScreenGrabTakingOverACopyLeavesTheOriginalUnchanged) {
    const QImage desktop = PatternPicture(Screen->Width(), Screen->Height(), 5);
    // The screen grab reads this picture, so the result can be compared exactly.
    SetTestDesktopPicture(desktop);
    const TRect all = Rect(0, 0, Screen->Width(), Screen->Height());
    TBitmap original;
    original.SetSize(all.Width(), all.Height());
    original.Canvas()->Brush()->SetColor(clRed);
    // The original is filled before it is copied, so there are drawn pixels to share when the grab
    // arrives.
    original.Canvas()->FillRect(all);
    TBitmap copy;
    copy.Assign(&original);
    HDC dc = GetDC(0);
    TCanvas screen;
    screen.SetHandle(dc);
    // The grab covers the whole copy, so it replaces all of its content. It must happen before the
    // device context is released below.
    copy.Canvas()->CopyRect(all, &screen, all);
    ReleaseDC(0, dc);
    EXPECT_EQ(DifferingPixels(copy.Image(), desktop), 0);
    EXPECT_EQ(original.Pixel(0, 0), clRed);
    // The opposite corner is checked too, so a grab that reached only part of the original would
    // be noticed.
    EXPECT_EQ(original.Pixel(all.Width() - 1, all.Height() - 1), clRed);
}

TEST(TBitmap, ASizedBitmapReadsWhiteBeforeAnythingIsDrawn) {
    TBitmap b;
    b.SetSize(5, 4);
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Height(), 4);
    EXPECT_EQ(b.Pixel(4, 3), clWhite);
    TBitmap copy;
    copy.Assign(&b);
    EXPECT_FALSE(copy.Empty());
    EXPECT_EQ(copy.Width(), 5);
    // The mask drops the fourth byte, leaving only the colour to compare.
    EXPECT_EQ(copy.ScanLine(3)[4] & 0xffffffu, 0xffffffu);
    EXPECT_EQ(b.Image().size(), QSize(5, 4));
    EXPECT_EQ(b.Image().pixelColor(0, 0), QColor(Qt::white));
    // Drawn on before its pixels exist, it gets white ones under the drawing.
    TBitmap drawn;
    drawn.SetSize(6, 6);
    drawn.Canvas()->Brush()->SetColor(clBlack);
    // Right and bottom edges are exclusive: the fill covers x and y 0 and 1, so (1, 1) is the last
    // black pixel and (5, 5) keeps the white.
    drawn.Canvas()->FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(drawn.Pixel(1, 1), clBlack);
    EXPECT_EQ(drawn.Pixel(5, 5), clWhite);
}

TEST(TBitmap, IsEmptyExactlyWhenItsWidthOrHeightIsZero) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    // One zero side is enough to make the bitmap empty, whatever the other is.
    b.SetSize(3, 0);
    EXPECT_TRUE(b.Empty());
    b.SetSize(0, 3);
    EXPECT_TRUE(b.Empty());
    b.SetSize(3, 3);
    EXPECT_FALSE(b.Empty());
    TBitmap copy;
    copy.Assign(&b);
    EXPECT_FALSE(copy.Empty());
    b.SetSize(0, 0);
    EXPECT_TRUE(b.Empty());
    // Emptying the bitmap does not reach the copy, which keeps its size of 3 by 3.
    EXPECT_FALSE(copy.Empty());
}
