#pragma once
// A JPEG picture made from a bitmap and written through libjpeg with its default settings:
// quality 90, baseline, floating-point transform.

#include <memory>
#include <string>

#include "platform/TBitmap.h"

class TJPEGImage : public TObject {
public:
    TJPEGImage();
    ~TJPEGImage() override;
    // Takes a copy of the bitmap's pixels.
    void Assign(const TBitmap* bitmap);
    int Width() const;
    int Height() const;
    // Compresses the picture and writes it, replacing the file atomically.
    void SaveToFile(const std::string& fileName) const;

private:
    std::unique_ptr<TBitmap> pixels_;
};
