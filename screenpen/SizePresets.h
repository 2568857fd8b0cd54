#pragma once
// The three size presets of the eraser and the magnifier, shared by both drawing windows.

#include <string>

struct SizePreset {
    const char* name;
    int magnifierSourceHalf;  // half side of the square the lens shows
    int magnifierHalf;        // half side of the lens
    int eraserSize;           // reach of the restore square right of and below its point
    int eraserW;              // reach of the eraser outline right of the pointer
    int eraserH;              // reach of the eraser outline below the pointer
};

inline constexpr SizePreset kSizePresets[] = {
    {"小号", 35, 45, 40, 10, 15},
    {"中号", 35, 65, 50, 15, 25},
    {"大号", 35, 75, 60, 20, 35},
};
inline constexpr const SizePreset& kMediumPreset = kSizePresets[1];

// The preset whose name is exactly the text, byte for byte; nullptr for any other text.
inline const SizePreset* FindSizePreset(const std::string& text) {
    for (const SizePreset& p : kSizePresets)
        if (text == p.name) return &p;
    return nullptr;
}
