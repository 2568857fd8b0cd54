#pragma once
// How every picture the presenter saves is written: the file-type entry chosen in the save
// dialog decides the format, and the file's extension is forced to that format's.

#include <string>

#include "platform/Platform.h"

enum class SavedFormat {
    Bmp,       // a Windows BMP file, ".bmp"
    Jpeg,      // a JPEG file with the image class's default settings, ".jpg"
    BmpAsIco,  // the picture's own BMP data under the extension ".ico"
};

// Writes the picture and returns the path it was written to.
std::string SavePicture(TPicture* picture, const std::string& fileName, SavedFormat format);
