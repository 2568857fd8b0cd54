#pragma once
// A drawing surface: the canvas of a bitmap, or one given the screen's device context as its
// handle. The pen, brush and font are plain values applied before every drawing step.

#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Types.h"

class TBitmap;
struct Span;

constexpr int ETO_OPAQUE = 2;
constexpr int ETO_CLIPPED = 4;

class TCanvas : public TObject {
public:
    // A canvas without owner and without surface; give it a handle before drawing.
    TCanvas();
    explicit TCanvas(TBitmap* target);
    ~TCanvas() override;

    HDC Handle() const { return handle_; }
    void SetHandle(HDC dc);

    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    TFont* Font() { return &font_; }

    // Copies the source rectangle of the other canvas into the destination rectangle,
    // stretching nearest-neighbour when the sizes differ and mirroring where the signs of the
    // extents differ. Clipped to both surfaces.
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);

    // The pixel as 0x00BBGGRR, clNone outside the surface.
    TColor Pixel(int x, int y) const;

    TPoint PenPos() const { return penPos_; }
    void SetPenPos(const TPoint& p) { penPos_ = p; }
    void MoveTo(int x, int y) { penPos_ = Point(x, y); }
    // From the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // Shapes in the box between the two corners, either corner first: the outline in the pen,
    // the inside in the brush unless the brush is clear. Equal corners draw nothing.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // A rectangle whose corners are rounded by an ellipse x3 wide and y3 high.
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    // Fills the rectangle with the brush, whatever the pen.
    void FillRect(const TRect& rect);

    // ETO_OPAQUE fills the text's cell with the brush colour.
    int TextFlags() const { return textFlags_; }
    void SetTextFlags(int flags) { textFlags_ = flags; }
    // The width and height of the text in the canvas font.
    TPoint TextExtent(const std::string& text) const;
    int TextWidth(const std::string& text) const { return TextExtent(text).X; }
    int TextHeight(const std::string& text) const { return TextExtent(text).Y; }
    // Text with its cell's top-left corner at (x, y), in the font's colour. With a clear brush
    // the pixels around the glyphs are left as they are; otherwise the cell is filled first.
    void TextOut(int x, int y, const std::string& text);

    TBitmap* Bitmap() const { return bitmap_; }

private:
    void Draw(const std::vector<Span>& pen, const std::vector<Span>* fill);
    TBitmap* bitmap_ = nullptr;
    TPoint penPos_{};
    int textFlags_ = 0;
    HDC handle_ = nullptr;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};
