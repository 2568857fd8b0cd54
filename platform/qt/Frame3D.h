#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The three-dimensional frame of the component library: `width` rings, each with its top and
// left side in `top` and its bottom and right side in `bottom`. `rect` is given in the desktop's
// convention (right and bottom edges outside) and shrinks by the rings drawn.
inline void Frame3D(QPainter& p, QRect& rect, const QColor& top, const QColor& bottom, int width) {
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        p.fillRect(QRect(l, t, r - l, 1), top);         // top edge, without the top-right pixel
        p.fillRect(QRect(l, t, 1, b - t), top);         // left edge, without the bottom-left pixel
        p.fillRect(QRect(r, t, 1, b - t + 1), bottom);  // right edge, whole
        p.fillRect(QRect(l, b, r - l, 1), bottom);      // bottom edge
        rect.adjust(1, 1, -1, -1);
    }
}
