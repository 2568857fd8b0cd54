/*
 * Tests the bitmap, picture, canvas and weak-reference classes through their public calls. Bitmaps
 * are filled with a flat colour, and single pixels are read back to see which object owns which
 * pixels. The picture tests listen to its change callback, which must report the whole area for a
 * new bitmap and just the drawn rectangle after a canvas copy.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/Exceptions.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TPicture.h"
#include "tests/support/TestSupport.h"

namespace {

// Pixels hold red in bits 16 to 23 and blue in the lowest byte under an opaque top byte, so each
// channel of the TColor is placed separately.
void Fill(TBitmap& b, TColor c) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.ScanLine(y)[x] = 0xff000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace

TEST(TBitmap, SizeSetInTwoStepsKeepsPixelsAndNewPixelsAreWhite) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    b.SetWidth(4);
    EXPECT_TRUE(b.Empty());  // no pixels until it has a height too
    b.SetHeight(3);
    ASSERT_FALSE(b.Empty());
    EXPECT_EQ(b.Pixel(3, 2), clWhite);
    Fill(b, clBlue);
    b.SetSize(6, 5);
    EXPECT_EQ(b.Pixel(3, 2), clBlue);
    EXPECT_EQ(b.Pixel(5, 4), clWhite);
    // Columns run from 0 to 5, so 6 is just outside and reads as clNone.
    EXPECT_EQ(b.Pixel(6, 0), clNone);
}

TEST(TBitmap, AssignAndPictureStoreCopiesNotShares) {
    TBitmap a;
    a.SetSize(3, 3);
    Fill(a, clRed);
    TBitmap b;
    b.Assign(&a);
    TPicture picture;
    picture.SetBitmap(&a);
    // Overwriting the source after both copies would show through if either still used its pixels.
    Fill(a, clGreen);
    EXPECT_EQ(b.Pixel(1, 1), clRed);
    EXPECT_EQ(picture.Bitmap()->Pixel(1, 1), clRed);
    Fill(b, clBlue);
    EXPECT_EQ(picture.Bitmap()->Pixel(1, 1), clRed);
    b.Assign(nullptr);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
}

TEST(TBitmap, AbsurdSizesAreRefusedWithAnError) {
    TBitmap b;
    EXPECT_THROW(b.SetSize(-1, 10), EInvalidGraphic);
    EXPECT_THROW(b.SetSize(100000, 100000), EOutOfResources);
    // The refused calls must leave the bitmap at its former size.
    EXPECT_EQ(b.Width(), 0);
}

TEST(TPicture, NewBitmapGetsAFreshCanvasAndReportsTheChange) {
    TBitmap source;
    source.SetSize(5, 4);
    TPicture picture;
    std::vector<TRect> changes;
    picture.SetOnChange([&](const std::vector<TRect>& r) { changes.insert(changes.end(), r.begin(), r.end()); });
    // A mode other than the default marks the old canvas.
    picture.Bitmap()->Canvas()->Pen()->SetMode(pmNot);
    picture.SetBitmap(&source);
    EXPECT_EQ(picture.Bitmap()->Canvas()->Pen()->Mode(), pmCopy);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), Rect(0, 0, 5, 4));

    changes.clear();
    TBitmap patch;
    patch.SetSize(2, 2);
    picture.Bitmap()->Canvas()->CopyRect(Rect(1, 1, 3, 3), patch.Canvas(), Rect(0, 0, 2, 2));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], Rect(1, 1, 3, 3));  // only what was drawn, for a partial repaint
}

TEST(TWeak, ReadsNullOnceTheComponentIsFreed) {
    auto* owner = new TComponent(nullptr);
    auto* child = new TComponent(owner);
    TWeak<TComponent> ref = child;
    EXPECT_EQ(ref.get(), child);
    delete owner;  // frees the child with it
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), EAccessViolation);
}
