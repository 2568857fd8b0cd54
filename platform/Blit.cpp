/*
 * Copies a rectangle of 32-bit pixels into another, stretching or mirroring it on the way.
 * StretchCopy reduces each axis to a start, a direction and a length, clips the steps to the
 * destination before the loops, and clips to the source while copying. A left-to-right copy of
 * unchanged width moves each row as one block; a stretched or mirrored one goes pixel by pixel
 * through a table of source columns.
 */
#include "platform/Blit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One axis of a copy: the destination index of step i is dstStart + dstDir * i, its source index
// srcStart + srcDir * (i * srcLen / dstLen).
struct Axis {
    long long dstStart, srcStart;
    int dstDir, srcDir;
    long long dstLen, srcLen;

    // A negative extent starts one below its first edge: from 10 to 6 gives start 9, direction -1
    // and length 4, which visits 9, 8, 7 and 6.
    static Axis Make(int dstFrom, int dstTo, int srcFrom, int srcTo) {
        Axis a{};
        // Widened before subtracting, because two int edges can lie further apart than an int can
        // hold.
        const long long dExt = (long long)dstTo - dstFrom;
        const long long sExt = (long long)srcTo - srcFrom;
        a.dstDir = dExt < 0 ? -1 : 1;
        a.srcDir = sExt < 0 ? -1 : 1;
        a.dstStart = dExt < 0 ? (long long)dstFrom - 1 : dstFrom;
        a.srcStart = sExt < 0 ? (long long)srcFrom - 1 : srcFrom;
        a.dstLen = std::llabs(dExt);
        a.srcLen = std::llabs(sExt);
        return a;
    }
    long long Dst(long long i) const { return dstStart + dstDir * i; }
    // Multiplying before dividing keeps the fraction: stretching 2 pixels to 4 maps steps 0 to 3
    // onto 0, 0, 1, 1. dstLen must not be zero.
    long long Src(long long i) const { return srcStart + srcDir * (i * srcLen / dstLen); }
    // The steps whose destination lies inside [0, size).
    void Range(long long size, long long& first, long long& last) const {
        if (dstDir > 0) {
            first = std::max(0LL, -dstStart);
            last = std::min(dstLen, size - dstStart);
        } else {
            // Walking down from 9 in a buffer of size 8, steps 0 and 1 miss it, so the first step
            // is 2, which lands on 7.
            first = std::max(0LL, dstStart - (size - 1));
            last = std::min(dstLen, dstStart + 1);
        }
    }
};

}  // namespace

TRect StretchCopy(const PixelBuffer& dst, const TRect& to, const ConstPixelBuffer& src, const TRect& from) {
    const Axis ax = Axis::Make(to.Left, to.Right, from.Left, from.Right);
    const Axis ay = Axis::Make(to.Top, to.Bottom, from.Top, from.Bottom);
    // An empty extent has nothing to copy and would make Src divide by zero.
    if (ax.dstLen == 0 || ay.dstLen == 0 || ax.srcLen == 0 || ay.srcLen == 0) return TRect{};
    if (!dst.pixels || !src.pixels) return TRect{};

    long long x0, x1, y0, y1;
    ax.Range(dst.width, x0, x1);
    ay.Range(dst.height, y0, y1);
    if (x0 >= x1 || y0 >= y1) return TRect{};

    const bool straight = ax.dstDir == ax.srcDir && ax.dstLen == ax.srcLen;
    std::vector<int> srcColumns;
    if (!straight) {
        srcColumns.resize(size_t(x1 - x0));
        for (long long i = x0; i < x1; ++i) {
            const long long sx = ax.Src(i);
            // -1 marks a column outside the source, so the row loop leaves that destination pixel
            // alone.
            srcColumns[size_t(i - x0)] = (sx >= 0 && sx < src.width) ? int(sx) : -1;
        }
    }

    TRect written{};
    bool any = false;
    for (long long j = y0; j < y1; ++j) {
        const long long sy = ay.Src(j);
        if (sy < 0 || sy >= src.height) continue;
        const long long dy = ay.Dst(j);
        std::uint32_t* drow = dst.pixels + dy * dst.stride;
        const std::uint32_t* srow = src.pixels + sy * src.stride;
        long long cFirst = x0, cLast = x1;
        if (straight) {
            // Same size and direction: one contiguous run per row, clipped to the source.
            const long long offset = ax.srcStart - ax.dstStart;
            long long dFirst = ax.Dst(x0), dLast = ax.Dst(x1 - 1) + 1;
            dFirst = std::max(dFirst, -offset);
            dLast = std::min(dLast, (long long)src.width - offset);
            if (dFirst >= dLast) continue;
            std::memmove(drow + dFirst, srow + dFirst + offset, size_t(dLast - dFirst) * sizeof(std::uint32_t));
            cFirst = dFirst;
            cLast = dLast;
        } else {
            for (long long i = x0; i < x1; ++i) {
                const int sx = srcColumns[size_t(i - x0)];
                if (sx >= 0) drow[ax.Dst(i)] = srow[sx];
            }
            // A mirrored row runs from right to left, so the ends are sorted to give a rectangle
            // with Left below Right.
            cFirst = std::min(ax.Dst(x0), ax.Dst(x1 - 1));
            cLast = std::max(ax.Dst(x0), ax.Dst(x1 - 1)) + 1;
        }
        const TRect row{int(cFirst), int(dy), int(cLast), int(dy) + 1};
        written = any ? UnionRect(written, row) : row;
        any = true;
    }
    return written;
}
