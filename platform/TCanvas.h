#pragma once
// A drawing surface: the canvas of a bitmap, or one given the screen's device context as its
// handle. The pen, brush and font are plain values applied before every drawing step.

#include "platform/Graphics.h"
#include "platform/Types.h"

class TBitmap;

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

    TBitmap* Bitmap() const { return bitmap_; }

private:
    TBitmap* bitmap_ = nullptr;
    HDC handle_ = nullptr;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};
