/*
 * Checks drawing at two levels: the span builders and the pen-mode function called directly, and
 * whole shapes drawn through a bitmap's canvas. The span tests turn their output into a set of
 * pixels, and a pixel covered by two spans fails the test at that point. The canvas tests fill a
 * bitmap with noise or a flat colour, draw a shape, then compare copies of the pixels or read them
 * back. Pen and brush settings stay on a bitmap's canvas between draws, so their order against the
 * drawing calls matters.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/Raster.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"

namespace {

// A bitmap of noise, so that any pixel a drawing step wrongly changes or fails to restore shows.
void Noise(TBitmap& b, int w, int h, unsigned seed) {
    b.SetSize(w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.ScanLine(y)[x] = 0xff000000u | (rng() & 0xffffffu);
}

std::vector<std::uint32_t> PixelsOf(TBitmap& b) {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < b.Height(); ++y) all.insert(all.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
    return all;
}

// A difference in length counts too, so bitmaps of unequal size never compare as equal: {1, 2, 3}
// against {1, 5} gives 1 + 1 = 2. The larger size comes first in the subtraction because size_t
// would wrap below zero.
long Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + long(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// Spans are half-open: x0 is covered and x1 is not, so x0 = 2, x1 = 7 yields columns 2 to 6.
std::set<std::pair<int, int>> Covered(const std::vector<Span>& spans) {
    std::set<std::pair<int, int>> pts;
    for (const Span& s : spans)
        for (int x = s.x0; x < s.x1; ++x) EXPECT_TRUE(pts.insert({x, s.y}).second) << "pixel twice: " << x << "," << s.y;
    return pts;
}

enum class Shape { Line, Rectangle, Ellipse, RoundRect };

// The points go through unsorted, so a caller can test every order of corners. For a line, a is
// the start and b the end.
void DrawOn(TCanvas* c, Shape shape, TPoint a, TPoint b) {
    switch (shape) {
        case Shape::Line: c->MoveTo(a.X, a.Y); c->LineTo(b.X, b.Y); break;
        case Shape::Rectangle: c->Rectangle(a.X, a.Y, b.X, b.Y); break;
        case Shape::Ellipse: c->Ellipse(a.X, a.Y, b.X, b.Y); break;
        case Shape::RoundRect: c->RoundRect(a.X, a.Y, b.X, b.Y, 21, 29); break;
    }
}

const char* NameOf(Shape s) {
    switch (s) {
        case Shape::Line: return "line";
        case Shape::Rectangle: return "rectangle";
        case Shape::Ellipse: return "ellipse";
        default: return "round rectangle";
    }
}

}  // namespace

TEST(RasterOp, EachModeAppliesItsOperationToTheColourBitsOnly) {
    const std::uint32_t pens[] = {0xff123456u, 0xffffffffu, 0xff000000u};
    const std::uint32_t dests[] = {0xff89abcdu, 0xff0f0f0fu};
    for (std::uint32_t p : pens)
        for (std::uint32_t d : dests) {
            // Indexed by the numeric value of TPenMode, so the order of entries must follow that
            // enum. Entry 12 is p & d: 0xff123456 with 0xff0f0f0f gives 0xff020406.
            const std::uint32_t expected[16] = {0, ~0u, d, ~d, p, ~p, p | ~d, p & ~d, ~p | d, ~p & d,
                                                p | d, ~(p | d), p & d, ~(p & d), p ^ d, ~(p ^ d)};
            // The top byte must come out as 0xff in every mode, even where the operation clears
            // it, as xor does with 0xff ^ 0xff = 0.
            for (int m = 0; m < 16; ++m)
                EXPECT_EQ(RasterOp(TPenMode(m), p, d), 0xff000000u | (expected[m] & 0xffffffu)) << "mode " << m;
        }
}

TEST(Geometry, RectangleCoversTheDesktopsColumnsAndRows) {
    std::vector<Span> pen, fill;
    // Right and bottom are exclusive: columns 2 to 6 and rows 3 to 5 make 15 pixels, 12 for the
    // pen and 3 for the fill, with none in both.
    RoundBoxOutline(2, 3, 7, 6, 0, 0, 1, pen, &fill);
    std::set<std::pair<int, int>> expected;
    for (int x = 2; x <= 6; ++x) expected.insert({x, 3}), expected.insert({x, 5});
    expected.insert({2, 4});
    expected.insert({6, 4});
    EXPECT_EQ(Covered(pen), expected);
    EXPECT_EQ(Covered(fill), (std::set<std::pair<int, int>>{{3, 4}, {4, 4}, {5, 4}}));

    // Either corner first gives the same pixels; equal corners or an empty box give none.
    for (const TRect& order : {Rect(7, 6, 2, 3), Rect(2, 6, 7, 3), Rect(7, 3, 2, 6)}) {
        std::vector<Span> other;
        RoundBoxOutline(order.Left, order.Top, order.Right, order.Bottom, 0, 0, 1, other, nullptr);
        EXPECT_EQ(Covered(other), expected);
    }
    for (const TRect& empty : {Rect(4, 4, 4, 4), Rect(4, 2, 4, 9)}) {
        std::vector<Span> none;
        // A pen of width 9 would leave marks if an empty box were widened before being rejected.
        // One vector takes both outputs, so a single check covers pen and fill.
        RoundBoxOutline(empty.Left, empty.Top, empty.Right, empty.Bottom, 0, 0, 9, none, &none);
        EXPECT_TRUE(none.empty());
    }
}

TEST(Geometry, LinesLeaveOutTheirEndAndWidthZeroIsOnePixel) {
    const struct {
        TPoint a, b;
        // The count is the longer of the two distances, as the end point is left out: (3,1) to
        // (10,4) spans 7 columns and 3 rows, so 7 pixels.
        size_t pixels;
    } cases[] = {{{0, 0}, {5, 0}, 5}, {{5, 0}, {0, 0}, 5}, {{0, 0}, {0, 7}, 7}, {{0, 0}, {4, 4}, 4}, {{3, 1}, {10, 4}, 7}};
    for (const auto& c : cases)
        for (int width : {0, 1}) {
            std::vector<Span> spans;
            LineSpans(c.a.X, c.a.Y, c.b.X, c.b.Y, width, spans);
            const auto pts = Covered(spans);
            EXPECT_EQ(pts.size(), c.pixels);
            EXPECT_TRUE(pts.count({c.a.X, c.a.Y}));
            EXPECT_FALSE(pts.count({c.b.X, c.b.Y}));
        }
    std::vector<Span> none;
    // A line of no length draws nothing, however wide the pen.
    LineSpans(3, 3, 3, 3, 12, none);
    EXPECT_TRUE(none.empty());

    // A wide pen is as thick as it is wide across a straight line.
    for (int width : {2, 3, 6, 25}) {
        std::vector<Span> spans;
        LineSpans(10, 50, 90, 50, width, spans);
        // Thickness is counted in column 50, halfway along, where the shape of the line's ends
        // cannot affect it.
        std::set<int> rowsAtMiddle;
        for (const auto& p : Covered(spans))
            if (p.first == 50) rowsAtMiddle.insert(p.second);
        EXPECT_EQ(int(rowsAtMiddle.size()), width) << width;
    }
}

TEST(Geometry, EllipseOfWidthOneStaysInsideItsBoxAndTouchesEverySide) {
    std::vector<Span> pen;
    // The box is 51 by 25 pixels and the radii are half of each, which makes a full ellipse. With
    // exclusive right and bottom sides, the last column is 60 and the last row 44.
    RoundBoxOutline(10, 20, 61, 45, 51 / 2.0, 25 / 2.0, 1, pen, nullptr);
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (const auto& p : Covered(pen)) {
        minX = std::min(minX, p.first);
        maxX = std::max(maxX, p.first);
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 60);
    EXPECT_EQ(minY, 20);
    EXPECT_EQ(maxY, 44);
}

TEST(CanvasShapes, DrawnTwiceInNotXorGiveBackEveryPixel) {
    TBitmap picture;
    Noise(picture, 160, 120, 7);
    const auto before = PixelsOf(picture);
    TCanvas* c = picture.Canvas();
    // The mode computes ~(pen ^ dest), which flips the bits where the pen has 0. A white pen would
    // therefore change nothing and fail the check that something was drawn.
    c->Pen()->SetColor(RGB(200, 40, 90));
    // Applying the mode twice restores the pixel: pen 0x12 on 0x89 gives 0x64, and pen 0x12 on
    // 0x64 gives 0x89 again. A pixel hit twice within one draw would also come back, so this test
    // cannot reveal that; the next one does.
    c->Pen()->SetMode(pmNotXor);
    c->Brush()->SetStyle(bsClear);
    // Includes reversed and mixed corners, a shape that starts off the bitmap, and a box of 1 by 2
    // pixels that is smaller than the wider pens.
    const std::pair<TPoint, TPoint> drags[] = {
        {{20, 15}, {140, 100}}, {{140, 100}, {20, 15}}, {{140, 15}, {20, 100}}, {{-30, -20}, {100, 90}}, {{50, 50}, {51, 52}}};
    for (Shape shape : {Shape::Line, Shape::Rectangle, Shape::Ellipse, Shape::RoundRect})
        for (int width : {0, 1, 2, 5, 25})
            for (const auto& d : drags) {
                c->Pen()->SetWidth(width);
                DrawOn(c, shape, d.first, d.second);
                EXPECT_GT(Differences(PixelsOf(picture), before), 0)
                    << NameOf(shape) << " width " << width << " from " << d.first.X << "," << d.first.Y << " drew nothing";
                DrawOn(c, shape, d.first, d.second);
                // Stops at the first mismatch, because all cases share one picture and a leftover
                // pixel would spoil the ones that follow.
                ASSERT_EQ(Differences(PixelsOf(picture), before), 0)
                    << NameOf(shape) << " width " << width << " from " << d.first.X << "," << d.first.Y;
            }
}

TEST(CanvasShapes, EachPixelOfAShapeChangesOnceAndDirectionDoesNotMatter) {
    for (Shape shape : {Shape::Rectangle, Shape::Ellipse, Shape::RoundRect})
        for (int width : {1, 4, 25}) {
            // Xor with white would bring back any pixel hit twice; copy marks each pixel it reaches.
            TBitmap byXor, byCopy;
            byXor.SetSize(200, 150);
            byCopy.SetSize(200, 150);
            for (TBitmap* b : {&byXor, &byCopy}) {
                // On black, a single xor with white gives white, just as copy does; a second hit
                // would turn it black again.
                for (int y = 0; y < 150; ++y)
                    for (int x = 0; x < 200; ++x) b->ScanLine(y)[x] = 0xff000000u;
                b->Canvas()->Pen()->SetWidth(width);
                b->Canvas()->Pen()->SetColor(clWhite);
                b->Canvas()->Brush()->SetColor(clWhite);
            }
            byXor.Canvas()->Pen()->SetMode(pmXor);
            DrawOn(byXor.Canvas(), shape, {30, 20}, {170, 130});
            DrawOn(byCopy.Canvas(), shape, {30, 20}, {170, 130});
            EXPECT_EQ(Differences(PixelsOf(byXor), PixelsOf(byCopy)), 0) << NameOf(shape) << " width " << width;

            // The other three corner orders must match the first. Lines are not part of this test,
            // since they omit their end point and direction can matter.
            for (const auto& corners : {std::pair<TPoint, TPoint>{{170, 130}, {30, 20}}, {{30, 130}, {170, 20}},
                                        {{170, 20}, {30, 130}}}) {
                TBitmap other;
                other.SetSize(200, 150);
                for (int y = 0; y < 150; ++y)
                    for (int x = 0; x < 200; ++x) other.ScanLine(y)[x] = 0xff000000u;
                other.Canvas()->Pen()->SetWidth(width);
                other.Canvas()->Pen()->SetColor(clWhite);
                other.Canvas()->Brush()->SetColor(clWhite);
                DrawOn(other.Canvas(), shape, corners.first, corners.second);
                EXPECT_EQ(Differences(PixelsOf(other), PixelsOf(byCopy)), 0) << NameOf(shape) << " dragged another way";
            }
        }
}

TEST(CanvasShapes, ClearBrushLeavesTheInsideAndSolidBrushFillsIt) {
    TBitmap b;
    Noise(b, 60, 60, 3);
    const TColor inside = b.Pixel(30, 30);
    b.Canvas()->Brush()->SetStyle(bsClear);
    b.Canvas()->Rectangle(10, 10, 50, 50);
    EXPECT_EQ(b.Pixel(30, 30), inside);
    EXPECT_EQ(b.Pixel(10, 30), clBlack);
    // No style is set after bsClear, so the fill expected below relies on SetColor making the
    // brush solid again.
    b.Canvas()->Brush()->SetColor(clSkyBlue);
    b.Canvas()->RoundRect(10, 10, 50, 50, 10, 14);
    EXPECT_EQ(b.Pixel(30, 30), ColorToRGB(clSkyBlue));
}

TEST(DirtyRects, CoverEveryChangedPixelAndLittleElse) {
    TBitmap b;
    b.SetSize(1000, 800);
    std::vector<TRect> changed;
    b.SetOnChange([&](const std::vector<TRect>& r) { changed.insert(changed.end(), r.begin(), r.end()); });
    for (Shape shape : {Shape::Rectangle, Shape::Ellipse, Shape::Line}) {
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1000; ++x) b.ScanLine(y)[x] = 0xffffffffu;
        // Clearing after the white repaint keeps only what the draw below reports.
        changed.clear();
        b.Canvas()->Pen()->SetWidth(20);
        // With the default black pen on white this gives ~(0x00 ^ 0xff) = 0x00 in each colour
        // byte, so a pixel that is no longer white is one that was drawn.
        b.Canvas()->Pen()->SetMode(pmNotXor);
        b.Canvas()->Brush()->SetStyle(bsClear);
        DrawOn(b.Canvas(), shape, {5, 5}, {995, 795});
        long area = 0;
        // Overlapping rectangles count more than once, so redundant reports push the total towards
        // the limit.
        for (const TRect& r : changed) area += long(r.Width()) * r.Height();
        long inked = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1000; ++x) {
                if (b.Pixel(x, y) == clWhite) continue;
                ++inked;
                bool inside = false;
                for (const TRect& r : changed) inside |= x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                ASSERT_TRUE(inside) << NameOf(shape) << " pixel " << x << "," << y << " not reported";
            }
        // One bounding rectangle would fail: the diagonal line inks roughly 25,000 pixels, while
        // its box holds 990 * 790 = 782,100.
        EXPECT_LT(area, inked * 3) << NameOf(shape) << ": repaints far more than it drew";
    }
}
