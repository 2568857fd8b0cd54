#pragma once
// The pixel geometry of the desktop's drawing calls and its sixteen raster operations, as plain
// code on 32-bit pixel buffers. Every shape is first turned into horizontal spans that never
// overlap, so that each pixel of one shape is changed exactly once: a shape drawn twice in
// pmNotXor gives back every pixel, whatever its size and pen width.

#include <cstdint>
#include <vector>

#include "platform/Blit.h"
#include "platform/Graphics.h"
#include "platform/Types.h"

struct Span {
    int y;
    int x0;  // first pixel
    int x1;  // one past the last pixel
};

// The spans of an outline of pen width `penWidth` (0 counts as 1) around the box from (left,
// top) to (right, bottom) with its corners rounded by an ellipse of radii (rx, ry) — 0 for a
// rectangle, half the box for an ellipse — and the spans of the inside that the outline leaves.
// The box covers the pixels left..right-1 and top..bottom-1; a pen wider than one pixel grows
// outwards by (width - 1) / 2 and inwards by the rest. An empty box gives nothing.
void RoundBoxOutline(int left, int top, int right, int bottom, double rx, double ry, int penWidth,
                     std::vector<Span>& pen, std::vector<Span>* fill);

// A line from (x0, y0) to (x1, y1). One pixel wide it is the classic stepping line without its
// end point; wider, it is a stroke of that width with round ends, end points included. A line
// whose ends coincide draws nothing.
void LineSpans(int x0, int y0, int x1, int y1, int penWidth, std::vector<Span>& out);

// Collects the parts of a picture that a drawing step changed as a few rectangles, so that a
// control repaints only those and not the bounding box of a large thin shape.
class DirtyRects {
public:
    void Add(int y, int x0, int x1);
    void AddRect(const TRect& r);
    std::vector<TRect> Take();

private:
    static constexpr int kBand = 48;  // rows per band: fewer, larger pieces repaint faster
    struct Band {
        int index;
        std::vector<TRect> rects;
    };
    std::vector<Band> bands_;
};

// 0x00BBGGRR colour to a pixel of the buffers (0xffRRGGBB).
inline std::uint32_t PixelOf(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return 0xff000000u | (std::uint32_t(GetRValue(rgb)) << 16) | (std::uint32_t(GetGValue(rgb)) << 8) |
           std::uint32_t(GetBValue(rgb));
}

// Applies the raster operation with the pen pixel to every pixel of the spans that lies inside
// the buffer; what it changes is added to `dirty`.
void ApplySpans(const PixelBuffer& buffer, const std::vector<Span>& spans, std::uint32_t pen, TPenMode mode,
                DirtyRects& dirty);

// One pixel through one raster operation, on the colour bits.
std::uint32_t RasterOp(TPenMode mode, std::uint32_t pen, std::uint32_t dest);
