#pragma once
// The owner-drawn items of the drawing windows' tool menu: a box in the item's colour with the
// label on it, from the item's top-left corner.

#include <string>

#include "platform/TCanvas.h"

struct ToolMenuItem {
    const char* label;  // the caption's two characters with a blank between them
    TColor color;
};

inline constexpr ToolMenuItem kToolMenuItems[] = {
    {"笔 写", clRed},
    {"直 线", clAqua},
    {"矩 形", clBlue},
    {"椭 圆", clFuchsia},
};

// The box ignores the item's size and its highlight; only the label's colour, set by the menu on
// the canvas's font, follows the highlight.
inline void DrawToolMenuItem(TCanvas* canvas, const TRect& rect, const ToolMenuItem& item) {
    canvas->Brush()->SetColor(item.color);
    canvas->SetTextFlags(ETO_OPAQUE);
    const TPoint extent = canvas->TextExtent(item.label);
    canvas->Rectangle(rect.Left, rect.Top, rect.Left + extent.X + 30, rect.Top + extent.Y + 8);
    canvas->TextOut(rect.Left + 8, rect.Top + 4, item.label);
}
