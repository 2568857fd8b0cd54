/*
 * Points are stored as negative pixel heights: 8 becomes -11.
 */
#include "platform/Graphics.h"

#include <cmath>

int TFont::Size() const {
    return -int(std::lround(height_ * 72.0 / 96.0));
}

void TFont::SetSize(int points) {
    height_ = -int(std::lround(points * 96.0 / 72.0));
}
