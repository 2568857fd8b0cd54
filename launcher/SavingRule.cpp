/*
 * Writes a picture in the chosen format after swapping the file name's extension for that
 * format's, and returns the path really used, which can differ from the name passed in.
 */
#include "launcher/SavingRule.h"

#include <memory>

#include "platform/BitmapFile.h"

std::string SavePicture(TPicture* picture, const std::string& fileName, SavedFormat format) {
    switch (format) {
        case SavedFormat::Bmp: {
            const std::string path = ChangeFileExt(fileName, ".bmp");
            auto copy = std::make_unique<TBitmap>();
            copy->Assign(picture->Bitmap());
            SaveBitmapFile(*copy, path);
            return path;
        }
        case SavedFormat::Jpeg: {
            const std::string path = ChangeFileExt(fileName, ".jpg");
            auto jpeg = std::make_unique<TJPEGImage>();
            jpeg->Assign(picture->Bitmap());
            jpeg->SaveToFile(path);
            return path;
        }
        case SavedFormat::BmpAsIco: {
            const std::string path = ChangeFileExt(fileName, ".ico");
            picture->SaveToFile(path);
            return path;
        }
    }
    // Reached only when format holds none of the listed values; nothing has been written then.
    return fileName;
}
