// The name labels of the undersea features: upright above and below a point
// feature, written character by character along a two-position line feature.
#include <QCoreApplication>
#include <QFont>
#include <cmath>
#include <exception>

#include "core/TextResolution.h"
#include "core/uArea.h"
#include "core/uCanvas.h"
#include "core/uChart.h"
#include "core/uGreatCircle.h"
#include "data/uFeature.h"
#include "data/uFeatureLabel.h"
#include "data/uFeatureView.h"
#include "platform/Checked.h"
#include "platform/MainFrm.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {
namespace {

constexpr int MinLabelLength = 100; // pixels of a segment that carries a label
constexpr int MaxLineLabelSize = 30;
constexpr size_t MaxLabelCharacters = 255;

// The label font of one size and angle on the target's canvas, in FeatureName's
// colour, while it lives; the displaced font comes back when it ends.
class RotatedFont {
public:
    RotatedFont(const FeatureView& v, int32_t Angle, int Size)
        : canvas_(*v.Canvas), kept_(canvas_.Font()), angle_(Angle)
    {
        const int height = LabelFontHeight(Size, TextPixelsPerInchY(*v.Target), ScreenPixelsPerInch());
        height_ = height;
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, height));
        font.setWeight(MainFrmGeometry().Font().bold() || height > 14 ? QFont::Bold : QFont::Normal);
        canvas_.SetFont(font);
        canvas_.SetFontColor(v.Chart->FeatureName.Colour);
        QCoreApplication::processEvents();
    }
    ~RotatedFont()
    {
        canvas_.SetFont(kept_);
        QCoreApplication::processEvents();
    }
    RotatedFont(const RotatedFont&) = delete;
    RotatedFont& operator=(const RotatedFont&) = delete;

    // The font's cell height in pixels; below 1 nothing is written.
    int Height() const { return height_; }

    // Text with its top-left corner at (X, Y), turned clockwise on the screen by the
    // angle (the text runs along a segment whose screen slope is that angle).
    void TextOut(int X, int Y, const std::string& Text) const
    {
        if (angle_ == 0) {
            canvas_.TextOut(X, Y, Text);
            return;
        }
        QPainter& p = canvas_.Painter();
        p.save();
        p.translate(X, Y);
        p.rotate(angle_);
        canvas_.TextOut(0, 0, Text);
        p.restore();
    }

private:
    TCanvas& canvas_;
    QFont kept_;
    int32_t angle_;
    int height_ = 0;
};

// Point feature: the name centred above the point, its generic term below.
void PointLabel(const FeatureView& v, const FeatureRecord& f)
{
    const QPoint at = v.Pixel(v.Shift(f.Lon[1]), f.Lat[1]);
    const int size = PointLabelSize(v.Chart->UFNFontSize, v.Area->LonSpan());
    RotatedFont font(v, 0, size);
    if (font.Height() < 1)
        return;
    v.Canvas->SetBrushStyle(TBrushStyle::bsClear);
    const int x = at.x() + v.XOffset;
    const int y = at.y() + v.YOffset;
    font.TextOut(x - v.Canvas->TextWidth(f.Name) / 2, y - v.Canvas->TextHeight(f.Name) + 1, f.Name);
    font.TextOut(x - v.Canvas->TextWidth(f.GenericTerm) / 2, y - 1, f.GenericTerm);
}

// Two-position feature: "Name GenericTerm" along the segment, each character
// centred in its own equal slot, left end first.
void LineLabel(const FeatureView& v, const FeatureRecord& f)
{
    const double lon1 = v.Shift(f.Lon[1]);
    const double lon2 = v.Shift(f.Lon[2]);
    const QPoint p1 = v.Pixel(lon1, f.Lat[1]);
    const QPoint p2 = v.Pixel(lon2, f.Lat[2]);
    const int64_t dx = int64_t(p2.x()) - p1.x();
    const int64_t dy = int64_t(p2.y()) - p1.y();
    const int32_t length = LabelSegmentLength(p1, p2);
    if (length < MinLabelLength)
        return;
    const int32_t angle = LabelAngle(p1, p2);

    // A label that does not fit is left out, without a message.
    const std::string label = f.Name + " " + f.GenericTerm;
    if (label.size() > MaxLabelCharacters)
        return;

    // The largest size up to 30 at which the label is shorter than the segment.
    int size = MaxLineLabelSize;
    for (;; --size) {
        if (size < 1)
            return;
        RotatedFont trial(v, angle, size);
        if (v.Canvas->TextWidth(label) < length)
            break;
    }
    const int32_t miles = Trunc(GreatCircleDistance(f.Lat[1], lon1, f.Lat[2], lon2));
    size = std::min(size, LineLabelSizeLimit(miles));

    RotatedFont font(v, angle, size);
    v.Canvas->SetBrushStyle(TBrushStyle::bsClear);
    const double count = double(label.size());
    const double slot = length / count;
    const double stepX = double(dx) / count;
    const double stepY = double(dy) / count;
    for (size_t i = 0; i < label.size(); ++i) {
        const std::string ch(1, label[i]);
        const double centring = (slot - v.Canvas->TextWidth(ch)) / 2;
        const int32_t ox = Round(double(i) * stepX + centring * double(dx) / length);
        const int32_t oy = Round(double(i) * stepY + centring * double(dy) / length);
        if (p1.x() <= p2.x())
            font.TextOut(p1.x() + v.XOffset + ox, p1.y() + v.YOffset + oy, ch);
        else
            font.TextOut(p2.x() + v.XOffset - ox, p2.y() + v.YOffset - oy, ch);
    }
}

} // namespace

void tFeatureObj::DrawFeatureName(tCanvasClass&, uint16_t Index)
{
    FeatureView v;
    if (!v.Open())
        return;
    const FeatureRecord& f = Features[Index];
    try {
        if (f.NPoints == 1)
            PointLabel(v, f);
        else if (f.NPoints == 2)
            LineLabel(v, f);
        // Three or more positions carry no label.
    } catch (const std::exception&) {
        ShowMessage("PointNo and Name 1  " + f.Name);
    }
}

} // namespace torva
