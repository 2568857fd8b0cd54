#pragma once
// Bitmaps written to and read from Windows BMP files.

#include <string>

class TBitmap;

// A Windows BMP of the bitmap at 24 bits per pixel, the desktop's colour depth, replacing the
// file atomically.
void SaveBitmapFile(const TBitmap& bitmap, const std::string& fileName);
