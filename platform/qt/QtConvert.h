#pragma once
// Conversions between the platform's values and Qt's, for the Qt side of the platform only.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "platform/Graphics.h"
#include "platform/Types.h"

inline QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

inline TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect FromQRect(const QRect& r) { return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQString(const QString& s) { return s.toStdString(); }

// The background of a widget's editing area (its palette's Base role).
inline void SetBaseColor(QWidget* widget, TColor color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, ToQColor(color));
    widget->setPalette(pal);
}

// The installed family that stands in for a face name of the original desktop.
QString FamilyFor(const std::string& faceName);
QFont ToQFont(const TFont& font);
