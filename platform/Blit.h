#pragma once
// Block copies between 32-bit pixel buffers, with the stretching and mirroring of the desktop's
// StretchBlt: nearest neighbour, signed extents, clipped to both buffers.

#include <cstddef>
#include <cstdint>

#include "platform/Types.h"

struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // in pixels
};

struct ConstPixelBuffer {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// Copies source rectangle `from` of `src` into rectangle `to` of `dst`. A rectangle's extent is
// Right - Left (and Bottom - Top); a negative extent runs from Left - 1 down to Right. The copy
// is mirrored along an axis where the two extents have opposite signs. Destination pixels whose
// source lies outside `src`, and pixels outside `dst`, are left alone. Returns the part of `dst`
// that was written (empty when nothing was).
TRect StretchCopy(const PixelBuffer& dst, const TRect& to, const ConstPixelBuffer& src, const TRect& from);
