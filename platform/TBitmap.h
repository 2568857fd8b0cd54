#pragma once
// A picture held in memory as 32-bit pixels. Assigning one bitmap to another copies the pixels:
// drawing on one leaves the other unchanged. The copy is made lazily: both hold the same pixels
// until one of them is written to, and only then does the writer get its own. Likewise a bitmap
// that has been given a size holds no pixels until they are first read or written, so a picture
// that is replaced as a whole right away (a screen grab) never costs a white one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // True when the width or the height is 0.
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

    // The backing store, for the platform's own drawing code. Whoever writes to it must do so
    // through a call that detaches a shared QImage (bits(), scanLine(), a QPainter), never
    // through constBits() or a pointer kept from an earlier call.
    QImage& Image();
    const QImage& Image() const;
    // Takes over a picture of exactly this bitmap's size in QImage::Format_RGB32 as its pixels,
    // without copying them and without reporting a change.
    void ReplacePixels(QImage pixels);

    // Called with the rectangles that one drawing step changed (the whole bitmap for a new size),
    // all at once, so that a control repaints them in one go.
    void SetOnChange(std::function<void(const std::vector<TRect>&)> onChange);
    void Changed(const TRect& rect);
    void Changed(const std::vector<TRect>& rects);

private:
    // Gives a bitmap with a size but no pixels yet its white ones.
    void Allocate() const;

    int width_ = 0;
    int height_ = 0;
    // Null while the bitmap is empty, and while its pixels are all white and not yet needed.
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    std::function<void(const std::vector<TRect>&)> onChange_;
};
