/*
 * Owns at most one bitmap and passes its change notices on to a single listener. Both a new bitmap
 * and a new listener go through Attach, so replacing either keeps the two connected.
 */
#include "platform/TPicture.h"

#include "platform/BitmapFile.h"
#include "platform/Exceptions.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

TBitmap* TPicture::Bitmap() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>();
        Attach();
    }
    return bitmap_.get();
}

void TPicture::SetBitmap(const TBitmap* bitmap) {
    if (bitmap == bitmap_.get()) return;
    // Measured before the old bitmap goes: replacing 100x50 by 40x80 must report 100x80, or the
    // uncovered part would not be redrawn.
    const TRect old{0, 0, Width(), Height()};
    if (!bitmap) {
        bitmap_.reset();
    } else {
        auto copy = std::make_unique<TBitmap>();
        // Copied before Attach, so that notices raised by the copying cannot reach the listener,
        // which gets one for the whole change below.
        copy->Assign(bitmap);
        bitmap_ = std::move(copy);
        Attach();
    }
    const TRect changed = UnionRect(old, TRect{0, 0, Width(), Height()});
    if (onChange_ && !changed.IsEmpty()) onChange_({changed});
}

int TPicture::Width() const { return bitmap_ ? bitmap_->Width() : 0; }
int TPicture::Height() const { return bitmap_ ? bitmap_->Height() : 0; }

void TPicture::SetOnChange(std::function<void(const std::vector<TRect>&)> onChange) {
    onChange_ = std::move(onChange);
    Attach();
}

void TPicture::Attach() {
    if (bitmap_) bitmap_->SetOnChange([this](const std::vector<TRect>& r) {
        if (onChange_) onChange_(r);
    });
}

void TPicture::SaveToFile(const std::string& fileName) const {
    // The only graphic a picture holds here is a bitmap.
    if (!bitmap_) throw EInvalidGraphic("Cannot save an empty picture");
    SaveBitmapFile(*bitmap_, fileName);
}
