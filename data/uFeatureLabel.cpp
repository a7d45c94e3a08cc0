/*
 * Stateless arithmetic for the name labels: pixel end points, a longitude span, a distance or a
 * resolution go in, and whole-number lengths, angles and sizes come out.
 */
#include "data/uFeatureLabel.h"

#include <cmath>
#include <cstdlib>

#include "core/uProjection.h"
#include "platform/Checked.h"

namespace torva {

int PointLabelSize(int UFNFontSize, double LonSpan)
{
    int size = UFNFontSize;
    // Strictly greater counts: a span of 12 passes 5 and 10, so size 9 becomes 7.
    for (double threshold : {5.0, 10.0, 15.0, 45.0})
        if (LonSpan > threshold)
            --size;
    return size < 1 ? 1 : size;
}

int32_t LabelSegmentLength(QPoint P1, QPoint P2)
{
    const int64_t dx = int64_t(P2.x()) - P1.x();
    const int64_t dy = int64_t(P2.y()) - P1.y();
    if (dy == 0)
        return Narrow<int32_t>(std::llabs(dx));
    if (dx == 0)
        return Narrow<int32_t>(std::llabs(dy));
    return Trunc(std::sqrt(double(dx * dx + dy * dy)));
}

int32_t LabelAngle(QPoint P1, QPoint P2)
{
    const double dx = double(P2.x()) - P1.x();
    const double dy = double(P2.y()) - P1.y();
    // atan gives -90 to 90, so both directions of a segment share one angle and the text runs left
    // to right.
    return dx != 0 ? Trunc(Deg(std::atan(dy / dx))) : 270;
}

int LineLabelSizeLimit(int32_t Miles)
{
    if (Miles <= 100)
        return 10;
    if (Miles <= 200)
        return 13;
    if (Miles <= 300)
        return 15;
    return 18;
}

int LabelFontHeight(int Size, int TextPpiY, int ScreenPpiY)
{
    // Size 10 at 600 over 96 gives 62.
    return Trunc(double(Size) * TextPpiY / (ScreenPpiY > 0 ? ScreenPpiY : 96));
}

} // namespace torva
