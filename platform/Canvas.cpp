/*
 * Draws lines, shapes and text on a Qt paint device with GDI's conventions: a pen position, line
 * ends left out, and right and bottom edges exclusive. Pen, brush, font and origin are kept in the
 * canvas itself, so they can be set before a painter exists; the first drawing call opens the
 * painter and Begin hands it this state. The shape and text methods then report the touched
 * rectangle through Drawn, which marks it on an image and does nothing for other devices. The
 * painter stays open until Release, which a change of device and the destructor both call.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Colour.h"
#include "platform/Image.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

// Glyphs as the system draws them on a bitmap: whole pixels in the font colour (grey
// edges of thin light text on a dark key read as hollow, doubled letters).
QFont BitmapGlyphs(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    return font;
}

} // namespace

TCanvas::TCanvas(QPaintDevice* device) : device_(device) {}

TCanvas::~TCanvas() { Release(); }

QImage* TCanvas::Image() const
{
    if (device_ && device_->devType() == QInternal::Image)
        return static_cast<QImage*>(device_);
    return nullptr;
}

void TCanvas::SetDevice(QPaintDevice* device)
{
    // The painter must end on the old device before the pointer changes; the next drawing call
    // opens one on the new device with the same pen, brush, font and origin.
    Release();
    device_ = device;
}

void TCanvas::Release()
{
    if (painter_) {
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
    }
}

void TCanvas::Begin()
{
    if (painter_ || !device_)
        return;
    painter_ = std::make_unique<QPainter>();
    // A failed start leaves no painter behind, so Paint raises its error and a later call tries
    // again.
    if (!painter_->begin(device_)) {
        painter_.reset();
        return;
    }
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->translate(origin_);
    painter_->setFont(BitmapGlyphs(font_));
    ApplyPen();
    ApplyBrush();
}

QPainter& TCanvas::Paint()
{
    Begin();
    if (!painter_)
        throw ERunError("The canvas cannot be drawn on");
    return *painter_;
}

QPainter& TCanvas::Painter()
{
    // A caller with the bare painter can draw anywhere, so the whole image is marked as drawn in
    // advance.
    QPainter& p = Paint();
    if (const QImage* image = Image())
        MarkImageDrawn(*image, image->rect());
    return p;
}

void TCanvas::Drawn(QRect rect)
{
    const QImage* image = Image();
    if (image == nullptr)
        return;
    // The outline reaches beyond the given corners, so the area grows by the pen width, at least
    // one pixel, on each side. It is then shifted by the origin, because marks are in image
    // pixels: x from 10 to 20 with a thin pen and origin 100 marks 109 to 121.
    const int reach = std::max(penWidth_, 1);
    MarkImageDrawn(*image, rect.normalized().adjusted(-reach, -reach, reach, reach).translated(origin_));
}

void TCanvas::SetOrigin(QPoint origin)
{
    // An open painter already carries the old origin, so it moves only by the difference: from
    // (10, 10) to (30, 10) is a shift of (20, 0).
    if (painter_)
        painter_->translate(origin - origin_);
    origin_ = origin;
}

void TCanvas::ApplyPen()
{
    if (!painter_)
        return;
    QPen pen(ToQColor(penColour_));
    if (penWidth_ <= 1) {
        // A one-pixel pen leaves out the last pixel of a line, as GDI's cosmetic pen.
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setWidth(penWidth_);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    switch (penStyle_) {
    case TPenStyle::psSolid: pen.setStyle(Qt::SolidLine); break;
    case TPenStyle::psDash: pen.setStyle(Qt::DashLine); break;
    case TPenStyle::psDot: pen.setStyle(Qt::DotLine); break;
    case TPenStyle::psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case TPenStyle::psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    case TPenStyle::psClear: pen.setStyle(Qt::NoPen); break;
    }
    painter_->setPen(pen);
    // Not-XOR is a raster operation: only an image supports it; elsewhere copy.
    const bool notXor = penMode_ == TPenMode::pmNotXor && Image() != nullptr;
    // With a black pen not-XOR inverts the pixels below, and drawing the same pixels again
    // restores them. The mode belongs to the painter, not to its pen, so brush fills of shapes
    // follow it too; FillRect, SetPixel and TextOut switch to plain copying for their own drawing.
    painter_->setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                        : QPainter::CompositionMode_SourceOver);
}

void TCanvas::ApplyBrush()
{
    if (!painter_)
        return;
    if (brushStyle_ == TBrushStyle::bsClear)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(ToQColor(brushColour_));
}

void TCanvas::SetPenColor(TColor colour)
{
    penColour_ = colour;
    ApplyPen();
}

void TCanvas::SetPenWidth(int width)
{
    penWidth_ = width;
    ApplyPen();
}

void TCanvas::SetPenStyle(TPenStyle style)
{
    penStyle_ = style;
    ApplyPen();
}

void TCanvas::SetPenMode(TPenMode mode)
{
    penMode_ = mode;
    ApplyPen();
}

void TCanvas::SetBrushColor(TColor colour)
{
    brushColour_ = colour;
    // Setting a colour also makes the brush solid, so a clear brush has to be chosen after the
    // colour.
    brushStyle_ = TBrushStyle::bsSolid;
    ApplyBrush();
}

void TCanvas::SetBrushStyle(TBrushStyle style)
{
    brushStyle_ = style;
    ApplyBrush();
}

void TCanvas::SetFont(const QFont& font)
{
    font_ = font;
    if (painter_)
        painter_->setFont(BitmapGlyphs(font_));
}

void TCanvas::SetFontColor(TColor colour) { fontColour_ = colour; }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    // A line to the current position draws nothing, not even a dot. A clear pen draws nothing
    // either, but the position still moves.
    if (to != penPos_) {
        if (penWidth_ <= 1 && penStyle_ == TPenStyle::psSolid)
            DrawThinLine(penPos_, to);
        else if (penStyle_ != TPenStyle::psClear)
            Paint().drawLine(penPos_, to);
        Drawn(QRect(penPos_, to));
    }
    penPos_ = to;
}

// Needs two different points, which LineTo ensures; the scaled branch reads the first and last
// entry of the list. Leaving out the end lets joined segments share a vertex without drawing its
// pixel twice, which under not-XOR would cancel it. From (0, 0) to (4, 2) the pixels are (0, 0),
// (1, 1), (2, 1) and (3, 2).
void TCanvas::DrawThinLine(QPoint from, QPoint to)
{
    // Bresenham from `from` up to, not including, `to`: Qt's own flat-capped line
    // leaves out the right or lower end whatever the direction.
    QPainter& p = Paint();
    linePoints_.clear();
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        linePoints_.emplace_back(x, y);
        // Both tests use the error as it was before this step, so one pass can move in x and y
        // together, which gives the diagonal steps.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    const QPen pen = p.pen();
    if (p.transform().isScaling()) {
        // Drawn at the screen's measures on a finer device (a key on paper): each pixel
        // of the line fills its whole square there, not one dot of the device.
        const QRect span = QRect(linePoints_.front(), linePoints_.back()).normalized();
        if (span.width() == 1 || span.height() == 1) {
            p.fillRect(span, pen.color());
        } else {
            for (const QPoint& at : linePoints_)
                p.fillRect(QRect(at, QSize(1, 1)), pen.color());
        }
        return;
    }
    QPen dot(pen.color(), 1);
    dot.setCosmetic(true);
    dot.setCapStyle(Qt::SquareCap);
    p.setPen(dot);
    p.drawPoints(linePoints_.data(), static_cast<int>(linePoints_.size()));
    // ApplyPen runs only when a pen property changes, so the canvas pen has to be put back here
    // for the shapes that follow.
    p.setPen(pen);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    QPainter& p = Paint();
    // Corners in any order, as GDI takes them (a zoom box dragged up or left).
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    if (penStyle_ == TPenStyle::psClear) {
        // Without a pen the filled area is one pixel smaller on the right and bottom.
        if (brushStyle_ != TBrushStyle::bsClear && x2 - x1 > 1 && y2 - y1 > 1)
            p.fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), p.brush());
        Drawn(QRect(x1, y1, x2 - x1, y2 - y1));
        return;
    }
    // Qt's outline lies one pixel further right and down than the size given, hence the second -1:
    // corners 10 and 20 outline pixels 10 to 19.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    Drawn(QRect(x1, y1, x2 - x1, y2 - y1));
}

// Uses the brush colour even when the brush style is clear, and ignores the pen. Corners 10 and 20
// fill pixels 10 to 19; unlike in Rectangle, reversed corners draw nothing.
void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter& p = Paint();
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(brushColour_));
    p.setCompositionMode(mode);
    Drawn(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    Paint().drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    Drawn(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::Polygon(const QPoint* points, int count)
{
    if (count < 2)
        return;
    // By the odd-even rule, an area that the outline encloses twice stays unfilled.
    Paint().drawPolygon(points, count, Qt::OddEvenFill);
    QRect box(points[0], points[0]);
    for (int i = 1; i < count; ++i)
        box |= QRect(points[i], points[i]);
    Drawn(box);
}

// Goes through LineTo, so thin solid lines get the same pixels as single segments and the last
// point's pixel stays undrawn. The caller's pen position is put back afterwards.
void TCanvas::Polyline(const QPoint* points, int count)
{
    if (count < 2)
        return;
    const QPoint saved = penPos_;
    MoveTo(points[0].x(), points[0].y());
    for (int i = 1; i < count; ++i)
        LineTo(points[i].x(), points[i].y());
    penPos_ = saved;
}

TColor TCanvas::Pixel(int x, int y)
{
    const QImage* image = Image();
    // Reading goes past the painter and its translation, so the origin is added by hand. Outside
    // the image, or on another device, the result is 0, which is also the value of black.
    const QPoint at = QPoint(x, y) + origin_;
    if (!image || !image->valid(at))
        return 0;
    return FromQColor(QColor(image->pixel(at)));
}

void TCanvas::SetPixel(int x, int y, TColor colour)
{
    QPainter& p = Paint();
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
    p.setCompositionMode(mode);
    Drawn(QRect(x, y, 1, 1));
}

QFontMetrics TCanvas::Metrics() const
{
    // Measured for the device, so that text sizes follow its resolution; no painter is needed.
    return device_ ? QFontMetrics(font_, device_) : QFontMetrics(font_);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter& p = Paint();
    const QString s = ToQString(text);
    const QFontMetrics m = Metrics();
    const QRect box(x, y, m.horizontalAdvance(s), m.height());
    const auto mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (brushStyle_ == TBrushStyle::bsSolid)
        p.fillRect(box, ToQColor(brushColour_));
    const QPen pen = p.pen();
    p.setPen(ToQColor(fontColour_));
    // The caller's y is the top of the text, while Qt places the baseline: y 100 with an ascent of
    // 12 draws at 112.
    p.drawText(QPoint(x, y + m.ascent()), s);
    p.setPen(pen);
    p.setCompositionMode(mode);
    // Glyphs may reach beyond their advance (italics, overhangs).
    Drawn(box.adjusted(-m.height(), 0, m.height(), 0));
}

int TCanvas::TextWidth(const std::string& text) const
{
    return Metrics().horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const std::string& text) const
{
    (void)text;
    // The height of one line in the current font, the same for an empty text.
    return Metrics().height();
}

} // namespace torva
