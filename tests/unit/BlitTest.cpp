/*
 * Checks StretchCopy on small grids whose pixel values name their own coordinates, so a copied
 * pixel tells where it came from. Grid owns the pixels and lends them out as buffers, and Src
 * computes the value expected from a source position. The tests cover plain, mirrored, scaled and
 * clipped copies as well as the rectangle that is returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Blit.h"

namespace {

// A small source whose pixels encode their own coordinates: value = 1000 + 100 * y + x.
struct Grid {
    int w, h;
    std::vector<std::uint32_t> px;
    // Pixels start at 0 by default, a value no coordinate pixel has, as those begin at 1000; 0
    // therefore means not written.
    Grid(int w_, int h_, std::uint32_t fill = 0) : w(w_), h(h_), px(size_t(w_ * h_), fill) {}
    static Grid Coordinates(int w, int h) {
        Grid g(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) g.px[size_t(y * w + x)] = 1000u + 100u * y + x;
        // For example, the pixel at x 3, y 2 holds 1203. Columns must stay below 100 for the
        // values to be unique.
        return g;
    }
    std::uint32_t At(int x, int y) const { return px[size_t(y * w + x)]; }
    // The buffer only points into px, so the grid must outlive it. The last value is the row
    // length in pixels, here equal to the width.
    PixelBuffer Buf() { return PixelBuffer{px.data(), w, h, w}; }
    ConstPixelBuffer CBuf() const { return ConstPixelBuffer{px.data(), w, h, w}; }
};

std::uint32_t Src(int x, int y) { return 1000u + 100u * y + x; }

}  // namespace

TEST(StretchCopy, OneToOneCopyMovesTheRectangleAndReportsIt) {
    const Grid src = Grid::Coordinates(10, 10);
    Grid dst(10, 10);
    const TRect written = StretchCopy(dst.Buf(), Rect(1, 2, 4, 5), src.CBuf(), Rect(5, 6, 8, 9));
    EXPECT_EQ(written, Rect(1, 2, 4, 5));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The rectangle's right and bottom edges are exclusive. Source and target are 4 apart
            // both ways (5 - 1 and 6 - 2), hence the + 4 below.
            const bool inside = x >= 1 && x < 4 && y >= 2 && y < 5;
            EXPECT_EQ(dst.At(x, y), inside ? Src(x + 4, y + 4) : 0u) << x << "," << y;
        }
}

TEST(StretchCopy, MirrorsWhereTheExtentsHaveOppositeSigns) {
    const Grid src = Grid::Coordinates(4, 3);
    struct Case {
        const char* name;
        TRect to;
        bool flipX, flipY;
    };
    const Case cases[] = {
        {"straight", Rect(0, 0, 4, 3), false, false},
        {"mirrored left-right", Rect(4, 0, 0, 3), true, false},
        {"upside down", Rect(0, 3, 4, 0), false, true},
        {"both", Rect(4, 3, 0, 0), true, true},
    };
    // A target whose left is greater than its right mirrors the copy: with left 4 and right 0,
    // column 0 receives source column 3.
    for (const Case& c : cases) {
        Grid dst(4, 3);
        StretchCopy(dst.Buf(), c.to, src.CBuf(), Rect(0, 0, 4, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(dst.At(x, y), Src(c.flipX ? 3 - x : x, c.flipY ? 2 - y : y)) << c.name << " " << x << "," << y;
    }
}

TEST(StretchCopy, NearestNeighbourEnlargesAndShrinks) {
    const Grid src = Grid::Coordinates(4, 4);
    Grid big(8, 8);
    StretchCopy(big.Buf(), Rect(0, 0, 8, 8), src.CBuf(), Rect(0, 0, 4, 4));
    // At double size each source pixel fills a 2 by 2 block, so columns 2 and 3 both come from
    // source column 1.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(big.At(x, y), Src(x / 2, y / 2));
    Grid small(2, 2);
    StretchCopy(small.Buf(), Rect(0, 0, 2, 2), src.CBuf(), Rect(0, 0, 4, 4));
    EXPECT_EQ(small.At(0, 0), Src(0, 0));
    // At half size the top left pixel of each 2 by 2 block is taken, with no averaging.
    EXPECT_EQ(small.At(1, 1), Src(2, 2));
}

TEST(StretchCopy, ClipsToBothBuffersAndSkipsEmptyExtents) {
    const Grid src = Grid::Coordinates(5, 5);
    Grid dst(5, 5);
    // Half of the destination lies off the left and top edges; the source runs past its right edge.
    const TRect written = StretchCopy(dst.Buf(), Rect(-2, -2, 3, 3), src.CBuf(), Rect(2, 2, 7, 7));
    EXPECT_EQ(written, Rect(0, 0, 1, 1));  // only (0, 0) has a source pixel inside both
    // Target -2 matches source 2, so target 0 matches source 4, the last column and row there is.
    EXPECT_EQ(dst.At(0, 0), Src(4, 4));
    EXPECT_EQ(dst.At(1, 1), 0u);  // its source (5, 5) is outside the source buffer
    EXPECT_EQ(dst.At(3, 3), 0u);

    // In turn: no width, no height, and a rectangle wholly outside the 5 by 5 target.
    for (const TRect& empty : {Rect(1, 1, 1, 4), Rect(1, 1, 4, 1), Rect(9, 9, 12, 12)}) {
        Grid untouched(5, 5, 7);
        EXPECT_TRUE(StretchCopy(untouched.Buf(), empty, src.CBuf(), Rect(0, 0, 3, 3)).IsEmpty());
        // The fill of 7 makes any write visible, even one of 0.
        EXPECT_EQ(untouched.px, std::vector<std::uint32_t>(25, 7u));
    }
    Grid fromNothing(5, 5, 7);
    // A source without width yields an empty result too, although the target rectangle is a good
    // one.
    EXPECT_TRUE(StretchCopy(fromNothing.Buf(), Rect(0, 0, 3, 3), src.CBuf(), Rect(2, 2, 2, 5)).IsEmpty());
}
