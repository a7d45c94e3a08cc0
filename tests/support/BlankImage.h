#pragma once
// A grabbed widget that shows nothing: all one colour, or no pixels at all.
#include <QImage>

namespace torva::test {

inline bool Blank(const QImage& Shown)
{
    for (int y = 0; y < Shown.height(); ++y)
        for (int x = 0; x < Shown.width(); ++x)
            if (Shown.pixel(x, y) != Shown.pixel(0, 0))
                return false;
    return true;
}

} // namespace torva::test
