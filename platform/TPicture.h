#pragma once
// What a picture control shows. Setting its bitmap stores a copy, with a fresh canvas.

#include <functional>
#include <memory>
#include <string>

#include "platform/TBitmap.h"

class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;

    // The bitmap shown; an empty one is made when there is none.
    TBitmap* Bitmap();
    bool HasBitmap() const { return bitmap_ != nullptr; }
    // Stores a copy of the bitmap (its canvas starts with the default pen, brush and font);
    // nullptr leaves the picture empty.
    void SetBitmap(const TBitmap* bitmap);
    int Width() const;
    int Height() const;
    // Writes the picture's graphic in its own format, whatever the name's extension says.
    void SaveToFile(const std::string& fileName) const;

    // Called with the rectangles that changed.
    void SetOnChange(std::function<void(const std::vector<TRect>&)> onChange);

private:
    void Attach();
    std::unique_ptr<TBitmap> bitmap_;
    std::function<void(const std::vector<TRect>&)> onChange_;
};
