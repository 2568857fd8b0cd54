#include "platform/qt/QtConvert.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct FaceMapping {
    const char* face;
    const char* families;  // tried in order; the first installed one is used
};

// "宋体" needs a font with Chinese glyphs; the others are the desktop's common Latin faces.
constexpr FaceMapping kFaces[] = {
    {"宋体", "WenQuanYi Zen Hei,Noto Sans CJK SC,Noto Serif CJK SC,AR PL UMing CN,Droid Sans Fallback"},
    {"SimSun", "WenQuanYi Zen Hei,Noto Sans CJK SC,AR PL UMing CN"},
    {"MS Sans Serif", "DejaVu Sans,Liberation Sans,WenQuanYi Zen Hei"},
    {"Tahoma", "DejaVu Sans,Liberation Sans"},
    {"Arial", "Liberation Sans,DejaVu Sans"},
};

}  // namespace

QString FamilyFor(const std::string& faceName) {
    static const QStringList installed = QFontDatabase::families();
    for (const auto& m : kFaces) {
        if (faceName != m.face) continue;
        for (const QString& family : QString::fromUtf8(m.families).split(','))
            if (installed.contains(family, Qt::CaseInsensitive)) return family;
        break;
    }
    return QString::fromStdString(faceName);
}

QFont ToQFont(const TFont& font) {
    QFont f(FamilyFor(font.Name()));
    // A negative height is the character height in pixels; a positive one the cell height,
    // of which the character takes about five sixths.
    const int h = font.Height();
    f.setPixelSize(std::max(1, h < 0 ? -h : (h * 5 + 3) / 6));
    f.setBold(font.Style() & fsBold);
    f.setItalic(font.Style() & fsItalic);
    f.setUnderline(font.Style() & fsUnderline);
    f.setStrikeOut(font.Style() & fsStrikeOut);
    return f;
}
