#pragma once
// The desktop services that the windows call by their original names.

#include <string>

#include "platform/Types.h"

// The device context of the whole screen for hwnd 0; copying from it grabs the primary display.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

bool GetCursorPos(TPoint* point);

// While a mouse event is handled, GetCursorPos answers with that event's screen position.
class PointerEventScope {
public:
    PointerEventScope(int x, int y);
    ~PointerEventScope();
    PointerEventScope(const PointerEventScope&) = delete;
    PointerEventScope& operator=(const PointerEventScope&) = delete;

private:
    bool previousSet_;
    int previousX_, previousY_;
};
// Keeps the display count; the pointer is hidden over the program's windows while it is below 0.
int ShowCursor(bool show);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
// Starts a program without waiting for it. "mspaint.exe" starts the desktop's paint program: the
// first of a list of well-known paint programs found on PATH. Returns a value above 31 on
// success, 2 when no program was found.
unsigned WinExec(const std::string& commandLine, int showCommand);

class TScreen {
public:
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;
