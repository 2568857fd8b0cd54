/*
 * Turns outlines and lines into horizontal pixel spans, paints spans into a 32-bit buffer with a
 * pen mode, and keeps track of which areas changed. RoundBoxOutline and LineSpans append spans
 * without knowing the buffer, so spans may lie outside it; ApplySpans clips them, combines pen and
 * pixel, and reports the clipped rows to a DirtyRects. That object gathers rows until Take hands
 * the rectangles over and empties it. Spans are half-open, and a shape lists a pixel at most once,
 * because a second visit under pmXor would undo the first.
 */
#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The pixels whose centres lie strictly between xl and xr.
inline bool CentresBetween(double xl, double xr, int& x0, int& x1) {
    // Pixel x has its centre at x + 0.5, and x1 is exclusive. From 2 to 5 gives pixels 2, 3 and 4;
    // from 2.5 to 4.5 gives just pixel 3, as centres on the edge are left out.
    x0 = int(std::floor(xl - 0.5)) + 1;
    x1 = int(std::ceil(xr - 0.5));
    return x1 > x0;
}

struct RoundBox {
    double l, t, r, b, rx, ry;
    bool Empty() const { return r <= l || b <= t; }
    // The horizontal extent of the box on the row whose centre is yc.
    bool Row(double yc, double& xl, double& xr) const {
        if (Empty() || yc <= t || yc >= b) return false;
        double dy = 0;
        // dy is how far the row lies beyond the line through the corner centres; it stays 0 on the
        // straight part of the sides.
        if (yc < t + ry) dy = t + ry - yc;
        else if (yc > b - ry) dy = yc - (b - ry);
        if (dy > 0 && ry > 0 && rx > 0) {
            const double q = dy / ry;
            // Half-width of the corner ellipse at this height. With l = t = 0, both radii 4 and yc
            // = 0.5, q is 0.875 and hx about 1.94, so the row starts near 2.06 and its first pixel
            // is 2.
            const double hx = q >= 1 ? 0 : rx * std::sqrt(1 - q * q);
            xl = l + rx - hx;
            xr = r - rx + hx;
        } else {
            xl = l;
            xr = r;
        }
        return xr > xl;
    }
};

void Push(std::vector<Span>& out, int y, int x0, int x1) {
    if (x1 > x0) out.push_back(Span{y, x0, x1});
}

}  // namespace

// Scans the rows of an outer and an inner box: pixels between them go to pen, those within the
// inner one to fill, which may be null. Radii of zero give a rectangle, radii of half the sides an
// ellipse. Spans are appended, so the vectors keep what they held, and a box without width or
// height adds nothing.
void RoundBoxOutline(int left, int top, int right, int bottom, double rx, double ry, int penWidth,
                     std::vector<Span>& pen, std::vector<Span>* fill) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    // Limited to half a side, so that opposite corners cannot overlap.
    rx = std::min(std::max(rx, 0.0), (right - left) / 2.0);
    ry = std::min(std::max(ry, 0.0), (bottom - top) / 2.0);
    const int w = std::max(1, penWidth);
    // The pen covers w pixels across each edge. From 0 to 10, width 1 paints columns 0 and 9,
    // while width 3 has grow 1 and shrink 2 and paints -1 to 1 and 8 to 10.
    const int grow = (w - 1) / 2;
    const int shrink = w - grow;
    // Rounded corners keep their centres as the outline grows or shrinks.
    const auto scaled = [](double radius, double by) { return radius > 0 ? std::max(0.0, radius + by) : 0.0; };
    const RoundBox outer{double(left - grow), double(top - grow), double(right + grow), double(bottom + grow),
                         scaled(rx, grow), scaled(ry, grow)};
    const RoundBox inner{double(left + shrink), double(top + shrink), double(right - shrink), double(bottom - shrink),
                         scaled(rx, -shrink), scaled(ry, -shrink)};
    for (int y = top - grow; y < bottom + grow; ++y) {
        const double yc = y + 0.5;
        double ol, orr;
        int a0, a1;
        if (!outer.Row(yc, ol, orr) || !CentresBetween(ol, orr, a0, a1)) continue;
        double il, ir;
        int b0, b1;
        // This fails on the top and bottom edge rows, and on every row when the pen is too thick
        // to leave an interior; the whole row then belongs to the pen.
        if (inner.Row(yc, il, ir) && CentresBetween(il, ir, b0, b1) && b0 < a1 && b1 > a0) {
            b0 = std::max(b0, a0);
            b1 = std::min(b1, a1);
            Push(pen, y, a0, b0);
            Push(pen, y, b1, a1);
            if (fill) Push(*fill, y, b0, b1);
        } else {
            Push(pen, y, a0, a1);
        }
    }
}

// Appends the spans of one segment. Thin lines leave out their end point, so joined segments do
// not paint the joint twice; wide strokes include both round ends. The early return for equal
// points also keeps len above zero for the divisions below.
void LineSpans(int x0, int y0, int x1, int y1, int penWidth, std::vector<Span>& out) {
    if (x0 == x1 && y0 == y1) return;
    if (penWidth <= 1) {
        // Stepping line; the end point is left out. Pixels in a row are joined into one span.
        const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx - dy;
        int x = x0, y = y0;
        Span run{y, x, x + 1};
        bool first = true;
        while (!(x == x1 && y == y1)) {
            // run already holds the start pixel; without this test it would be pushed once more as
            // a new span.
            if (first) {
                first = false;
            } else if (y == run.y && (x == run.x1 || x == run.x0 - 1)) {
                run.x0 = std::min(run.x0, x);
                run.x1 = std::max(run.x1, x + 1);
            } else {
                out.push_back(run);
                run = Span{y, x, x + 1};
            }
            // Both tests use the same e2, so one pass may step in x and in y, which makes a
            // diagonal move.
            const int e2 = 2 * err;
            if (e2 > -dy) { err -= dy; x += sx; }
            if (e2 < dx) { err += dx; y += sy; }
        }
        out.push_back(run);
        return;
    }
    // A stroke with round ends: the pixels whose centres are nearer than half the width to the
    // segment. An even width is moved half a pixel down and right so it keeps its width.
    const double R = penWidth / 2.0;
    // Here pixel centres are at whole numbers. Width 2 has R = 1: unshifted, only offset 0 is
    // nearer than 1, but around 0.5 both 0 and 1 are.
    const double shift = (penWidth % 2 == 0) ? 0.5 : 0.0;
    const double ax = x0 + shift, ay = y0 + shift, bx = x1 + shift, by = y1 + shift;
    const double ux = bx - ax, uy = by - ay;
    const double len = std::sqrt(ux * ux + uy * uy);
    const double dxn = ux / len, dyn = uy / len;
    const int yTop = int(std::floor(std::min(ay, by) - R)), yBottom = int(std::ceil(std::max(ay, by) + R));
    for (int y = yTop; y <= yBottom; ++y) {
        // The row's extent is the union of two end circles and the band between them. The shape is
        // convex, so one span per row is enough; lo above hi means nothing was hit.
        double lo = 1e300, hi = -1e300;
        auto circle = [&](double cx, double cy) {
            const double d = y - cy;
            if (std::abs(d) >= R) return;
            const double h = std::sqrt(R * R - d * d);
            lo = std::min(lo, cx - h);
            hi = std::max(hi, cx + h);
        };
        circle(ax, ay);
        circle(bx, by);
        // The band along the segment: 0 <= along <= len and |across| < R, both linear in x.
        double sLo = -1e300, sHi = 1e300;
        auto slab = [&](double coef, double base, double minV, double maxV) {
            // minV <= coef * x + base <= maxV
            if (std::abs(coef) < 1e-12) {
                // The limit does not depend on x here, so the row either passes whole or is
                // emptied; later slabs can only narrow the range, so it stays empty.
                if (base < minV || base > maxV) { sLo = 1; sHi = 0; }
                return;
            }
            double p = (minV - base) / coef, q = (maxV - base) / coef;
            if (p > q) std::swap(p, q);
            sLo = std::max(sLo, p);
            sHi = std::min(sHi, q);
        };
        const double ry = y - ay;
        slab(dxn, -dxn * ax + dyn * ry, 0, len);     // along the segment
        slab(-dyn, dyn * ax + dxn * ry, -R, R);      // across it
        if (sHi > sLo) {
            lo = std::min(lo, sLo);
            hi = std::max(hi, sHi);
        }
        if (hi <= lo) continue;
        int p0, p1;
        p0 = int(std::floor(lo)) + 1;
        p1 = int(std::ceil(hi));
        Push(out, y, p0, p1);
    }
}

// Files one row under a horizontal band of kBand rows. Rectangles grow only within their band, so
// a long diagonal yields many small pieces instead of one box around it all.
void DirtyRects::Add(int y, int x0, int x1) {
    if (x1 <= x0) return;
    // Rounds down for negative rows too; plain division would put row -1 into band 0.
    const int index = y >= 0 ? y / kBand : -((-y + kBand - 1) / kBand);
    if (bands_.empty() || bands_.back().index != index) {
        auto it = std::find_if(bands_.begin(), bands_.end(), [&](const Band& b) { return b.index == index; });
        if (it == bands_.end()) {
            bands_.push_back(Band{index, {}});
        } else {
            // The band last used is kept at the back, so following rows in it skip the search.
            std::rotate(it, it + 1, bands_.end());
        }
    }
    auto& rects = bands_.back().rects;
    const TRect row{x0, y, x1, y + 1};
    constexpr int kNear = 32;
    for (TRect& r : rects) {
        // Gaps of up to 32 columns are bridged: a piece ending at 10 takes in a row starting at
        // 42, but not one starting at 43.
        if (x0 <= r.Right + kNear && x1 >= r.Left - kNear) {
            r = UnionRect(r, row);
            return;
        }
    }
    if (rects.size() < 8) {
        rects.push_back(row);
        return;
    }
    // Too many pieces in one band: join the nearest.
    TRect* best = &rects[0];
    // Compares left edges only. The joined piece may cover unchanged pixels, but the new row is
    // still included.
    for (TRect& r : rects)
        if (std::abs(r.Left - x0) < std::abs(best->Left - x0)) best = &r;
    *best = UnionRect(*best, row);
}

void DirtyRects::AddRect(const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y) Add(y, r.Left, r.Right);
}

// Returns the gathered rectangles and starts afresh. They may overlap, since a piece that grows is
// not compared with its neighbours.
std::vector<TRect> DirtyRects::Take() {
    std::vector<TRect> all;
    for (const Band& b : bands_) all.insert(all.end(), b.rects.begin(), b.rects.end());
    bands_.clear();
    // Join pieces stacked on one another with the same columns, such as the sides of a rectangle.
    std::sort(all.begin(), all.end(), [](const TRect& a, const TRect& b) {
        // Equal columns end up side by side in order of Top, so one pass comparing with the last
        // merged piece suffices.
        if (a.Left != b.Left) return a.Left < b.Left;
        if (a.Right != b.Right) return a.Right < b.Right;
        return a.Top < b.Top;
    });
    std::vector<TRect> merged;
    for (const TRect& r : all) {
        if (!merged.empty() && merged.back().Left == r.Left && merged.back().Right == r.Right &&
            merged.back().Bottom >= r.Top)
            merged.back().Bottom = std::max(merged.back().Bottom, r.Bottom);
        else
            merged.push_back(r);
    }
    return merged;
}

namespace {

// The mode is a template parameter, so it is settled at compile time and not chosen again for each
// pixel. The top byte of the result is meaningless; Run replaces it.
template <TPenMode M>
inline std::uint32_t Op(std::uint32_t p, std::uint32_t d) {
    switch (M) {
        case pmBlack: return 0;
        case pmWhite: return ~0u;
        case pmNop: return d;
        case pmNot: return ~d;
        case pmCopy: return p;
        case pmNotCopy: return ~p;
        case pmMergePenNot: return p | ~d;
        case pmMaskPenNot: return p & ~d;
        case pmMergeNotPen: return ~p | d;
        case pmMaskNotPen: return ~p & d;
        case pmMerge: return p | d;
        case pmNotMerge: return ~(p | d);
        case pmMask: return p & d;
        case pmNotMask: return ~(p & d);
        case pmXor: return p ^ d;
        case pmNotXor: return ~(p ^ d);
    }
    return d;
}

template <TPenMode M>
void Run(const PixelBuffer& buf, const std::vector<Span>& spans, std::uint32_t pen, DirtyRects& dirty) {
    for (const Span& s : spans) {
        if (s.y < 0 || s.y >= buf.height) continue;
        const int x0 = std::max(0, s.x0), x1 = std::min(buf.width, s.x1);
        if (x1 <= x0) continue;
        std::uint32_t* row = buf.pixels + std::ptrdiff_t(s.y) * buf.stride;
        // Inverting modes would also flip the top byte, so only the colour bits are kept and the
        // pixel is made opaque: pmNot turns 0xff102030 into 0xffefdfcf.
        for (int x = x0; x < x1; ++x) row[x] = 0xff000000u | (Op<M>(pen, row[x]) & 0x00ffffffu);
        dirty.Add(s.y, x0, x1);
    }
}

using RunFn = void (*)(const PixelBuffer&, const std::vector<Span>&, std::uint32_t, DirtyRects&);

// One entry per pen mode, in the enumeration's order.
constexpr RunFn kRuns[] = {
    Run<pmBlack>,       Run<pmWhite>,       Run<pmNop>,         Run<pmNot>,
    Run<pmCopy>,        Run<pmNotCopy>,     Run<pmMergePenNot>, Run<pmMaskPenNot>,
    Run<pmMergeNotPen>, Run<pmMaskNotPen>,  Run<pmMerge>,       Run<pmNotMerge>,
    Run<pmMask>,        Run<pmNotMask>,     Run<pmXor>,         Run<pmNotXor>,
};
// The mode is the index into the table, so a new mode needs its entry at the same position; this
// checks the number of entries, not their order.
static_assert(sizeof(kRuns) / sizeof(kRuns[0]) == pmNotXor + 1, "one entry per pen mode");

}  // namespace

void ApplySpans(const PixelBuffer& buffer, const std::vector<Span>& spans, std::uint32_t pen, TPenMode mode,
                DirtyRects& dirty) {
    // pmNop changes no pixel, so it must not mark anything dirty either.
    if (mode == pmNop || !buffer.pixels) return;
    kRuns[mode](buffer, spans, pen, dirty);
}

// Runs the real painting code on a one-pixel buffer, so its answer matches what ApplySpans paints.
std::uint32_t RasterOp(TPenMode mode, std::uint32_t pen, std::uint32_t dest) {
    std::uint32_t px = dest;
    std::vector<Span> one{Span{0, 0, 1}};
    DirtyRects dirty;
    kRuns[mode](PixelBuffer{&px, 1, 1, 1}, one, pen, dirty);
    // Run would force the top byte to 0xff even for pmNop, so dest is returned as given.
    return mode == pmNop ? dest : px;
}
