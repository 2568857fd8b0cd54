#pragma once
// Reading the live screen.

#include <QImage>

#include "platform/Types.h"

bool IsScreenDC(HDC dc);

// The pixels of that rectangle of the primary display, in QImage::Format_RGB32. On a real desktop
// this reads the root window; under the offscreen test platform it composes the visible windows
// over the test desktop picture, so that a grab shows exactly what is visible.
QImage GrabScreen(const TRect& area);

// On X11 the memory of the last full-screen grabs is kept, once their pictures are gone, for the
// next grabs to use: fresh memory costs more than the grab itself. This gives it back now.
void ReleaseKeptScreenMemory();

// The picture that the offscreen test platform shows beneath all windows.
void SetTestDesktopPicture(const QImage& picture);
