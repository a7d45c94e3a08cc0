/*
 * Paints the map tools' cursors in code and puts them into numbered screen slots. Make supplies a
 * transparent square canvas and turns the finished drawing into a cursor with its hot spot; the
 * drawing functions only add shapes. Three tools share the cross hairs and add a sign to the same
 * path, so both parts get the same rim. The cursors are built from pixmaps, so the Qt application
 * object must exist first.
 */
#include "mapview/ToolCursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "platform/Cursors.h"

namespace torva {

namespace {

constexpr int Size = 32;

// Black strokes with a white rim, so the cursor shows on dark and light maps.
void Stroke(QPainter& p, const QPainterPath& path)
{
    // The query cursor arrives here with a black brush set; without this reset its open question
    // mark would be filled in.
    p.setBrush(Qt::NoBrush);
    // The wide white pen must go first: the one-pixel black line then covers its middle and leaves
    // a rim on both sides.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Cross hairs centred on the hot spot (15, 15), open in the middle.
QPainterPath CrossHairs()
{
    // Each arm runs from 11 to 3 units away from the centre, for example from y 4 to y 12 above
    // 15.
    QPainterPath path;
    path.moveTo(15, 4);
    path.lineTo(15, 12);
    path.moveTo(15, 18);
    path.lineTo(15, 26);
    path.moveTo(4, 15);
    path.lineTo(12, 15);
    path.moveTo(18, 15);
    path.lineTo(26, 15);
    return path;
}

QCursor Make(const std::function<void(QPainter&)>& draw, int hotX, int hotY)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it has to be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    // Painting must be finished before the image is converted.
    p.end();
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

QCursor QueryCursor()
{
    return Make([](QPainter& p) {
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 17);
        arrow.lineTo(5, 13);
        arrow.lineTo(8, 20);
        arrow.lineTo(10, 19);
        arrow.lineTo(7, 12);
        arrow.lineTo(12, 12);
        arrow.closeSubpath();
        // The arrow is a filled shape, so a single white outline is enough and Stroke is not used.
        // Its tip at (1, 1) is the hot spot.
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawPath(arrow);
        QPainterPath mark;
        mark.moveTo(17, 9);
        mark.cubicTo(17, 4, 26, 4, 26, 9);
        mark.cubicTo(26, 13, 21, 13, 21, 17);
        mark.lineTo(21, 19);
        mark.moveTo(21, 23);
        mark.lineTo(21, 24);
        Stroke(p, mark);
    }, 1, 1);
}

QCursor ZoomCursor()
{
    return Make([](QPainter& p) {
        QPainterPath glass;
        // The circle's centre is 3 + 16 / 2 = 11 both ways, which is the hot spot; the plus sign
        // is centred there too.
        glass.addEllipse(QRectF(3, 3, 16, 16));
        glass.moveTo(17, 17);
        glass.lineTo(28, 28);
        glass.moveTo(11, 7);
        glass.lineTo(11, 15);
        glass.moveTo(7, 11);
        glass.lineTo(15, 11);
        Stroke(p, glass);
    }, 11, 11);
}

// Cross hairs with a small sign of the tool below the hot spot's right.
QCursor CrossHairCursor(const std::function<void(QPainterPath&)>& sign)
{
    // Capturing by reference is enough because Make calls the lambda before it returns.
    return Make([&sign](QPainter& p) {
        QPainterPath path = CrossHairs();
        sign(path);
        Stroke(p, path);
    }, 15, 15);
}

QCursor CarterCursor()
{
    // A sounding weight on its line.
    return CrossHairCursor([](QPainterPath& path) {
        path.moveTo(22, 18);
        path.lineTo(22, 25);
        path.addRect(QRectF(20, 25, 4, 5));
    });
}

QCursor DistanceCursor()
{
    // A ruler with ticks.
    return CrossHairCursor([](QPainterPath& path) {
        path.moveTo(19, 28);
        path.lineTo(30, 28);
        // Ticks fall at 19, 22, 25 and 28; the odd ones reach up to 25 and the even ones to 26, so
        // long and short alternate.
        for (int x = 19; x <= 30; x += 3) {
            path.moveTo(x, 28);
            path.lineTo(x, x % 2 ? 25 : 26);
        }
    });
}

QCursor ProfileCursor()
{
    // A small sea-floor section.
    return CrossHairCursor([](QPainterPath& path) {
        path.moveTo(18, 22);
        path.lineTo(21, 27);
        path.lineTo(24, 24);
        path.lineTo(27, 29);
        path.lineTo(30, 21);
    });
}

} // namespace

QCursor ToolCursorResource(const std::string& Name)
{
    if (Name == "Query")
        return QueryCursor();
    if (Name == "Zoom")
        return ZoomCursor();
    if (Name == "Carter")
        return CarterCursor();
    if (Name == "Distance")
        return DistanceCursor();
    if (Name == "Profile")
        return ProfileCursor();
    return QCursor(Qt::ArrowCursor);
}

void ToolCursors()
{
    // The names must match ToolCursorResource exactly, including case; a misspelt one would put
    // the plain arrow into the slot without any error.
    SetScreenCursor(crQuery, ToolCursorResource("Query"));
    SetScreenCursor(crZoom, ToolCursorResource("Zoom"));
    SetScreenCursor(crCarter, ToolCursorResource("Carter"));
    SetScreenCursor(crDistance, ToolCursorResource("Distance"));
    SetScreenCursor(crProfile, ToolCursorResource("Profile"));
}

} // namespace torva
