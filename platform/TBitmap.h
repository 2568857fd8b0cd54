#pragma once
// A picture held in memory as 32-bit pixels. Assigning one bitmap to another copies the pixels:
// pictures are never shared, so drawing on one leaves the other unchanged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Types.h"

class QImage;
class TCanvas;

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    bool Empty() const;
    // Changing the size keeps the pixels that still fit; new pixels are white.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // A copy of the other bitmap's pixels; nullptr empties this one.
    void Assign(const TBitmap* source);
    TCanvas* Canvas();

    // The colour of one pixel as 0x00BBGGRR; clNone outside the bitmap.
    TColor Pixel(int x, int y) const;
    std::uint32_t* ScanLine(int y);
    const std::uint32_t* ScanLine(int y) const;

    // The backing store, for the platform's own drawing code.
    QImage& Image();
    const QImage& Image() const;

    // Called with the rectangle that a drawing step changed (the whole bitmap for a new size).
    void SetOnChange(std::function<void(const TRect&)> onChange);
    void Changed(const TRect& rect);

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    std::function<void(const TRect&)> onChange_;
};
