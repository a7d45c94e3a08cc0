#pragma once
// The measures of the undersea-feature name labels: sizes, angle and segment length.
#include <QPoint>
#include <cstdint>

namespace torva {

// Size of a point feature's name: UFNFontSize less one for each of 5, 10, 15 and 45
// degrees that the view's longitude span exceeds; never below 1.
int PointLabelSize(int UFNFontSize, double LonSpan);
// Length in pixels of the segment P1-P2 (whole pixels).
int32_t LabelSegmentLength(QPoint P1, QPoint P2);
// The screen angle of the segment P1-P2 in whole degrees (Y grows downwards); 270
// for a vertical segment.
int32_t LabelAngle(QPoint P1, QPoint P2);
// The largest size of a line feature's label for a segment of this many nautical
// miles: 10 up to 100, 13 up to 200, 15 up to 300, 18 beyond.
int LineLabelSizeLimit(int32_t Miles);
// Pixel height of a label of this size (a cell of Size screen pixels) where text is
// drawn at TextPpiY: the screen's size, on a printed page at the printer's resolution.
int LabelFontHeight(int Size, int TextPpiY, int ScreenPpiY);

} // namespace torva
