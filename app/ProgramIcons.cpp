/*
 * Paints the pictures with vector commands around the point (12, 12). DrawGlobe is the shared
 * drawing: AtlasIcon wraps it with a frame number, and the circling-dot cursor uses it at half
 * size. The cursor drawings go through CursorFrom, which turns them into an image with its hot
 * spot in the middle.
 */
#include "app/ProgramIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

#include "platform/VectorIcon.h"

namespace torva {
namespace {

const QColor Ocean(30, 90, 170);
const QColor Land(90, 175, 70);
const QColor Grid(210, 230, 255, 110);

void DrawGlobe(QPainter& p, int frame)
{
    const QPointF centre(12, 12);
    const double r = 10.5;
    p.setPen(QPen(QColor(10, 40, 90), 1.0));
    p.setBrush(Ocean);
    p.drawEllipse(centre, r, r);

    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    // The clip keeps land and grid lines inside the disc. The matching restore lifts it again
    // before the light is painted.
    p.save();
    p.setClipPath(disc);
    // Two land masses that travel with the turn.
    const double shift = frame * (2 * r) / AtlasIconFrames;
    p.setPen(Qt::NoPen);
    p.setBrush(Land);
    // The copies lie one disc width (21 units) apart, so one enters at the left while another
    // leaves at the right. At frame 8 the shift is 10.5 and the middle copy starts at x = 12.
    for (double x0 : {-2 * r, 0.0, 2 * r}) {
        const double x = centre.x() - r + std::fmod(shift, 2 * r) + x0;
        QPainterPath land;
        land.moveTo(x + 2, 5);
        land.cubicTo(x + 8, 3, x + 9, 9, x + 6, 12);
        land.cubicTo(x + 4, 15, x + 7, 19, x + 4, 21);
        land.cubicTo(x + 1, 18, x + 0, 11, x + 2, 5);
        p.drawPath(land);
        p.drawEllipse(QPointF(x + 14, 9), 3.0, 2.2);
    }
    // Meridians turning with the frame, and three parallels.
    p.setPen(QPen(Grid, 0.6));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // All 16 frames together turn the meridians by 60 degrees, the gap between two of them, so
        // frame 15 leads on to frame 0 without a jump. At frame 8 the angles are 30, 90 and 150
        // degrees.
        const double angle = (k / 3.0 + frame / double(AtlasIconFrames) / 3.0) * std::numbers::pi;
        const double w = std::abs(std::cos(angle)) * r;
        p.drawEllipse(centre, w, r);
    }
    for (double y : {-6.0, 0.0, 6.0}) {
        // Half the chord at height y, so that a parallel ends on the rim: about 8.6 for y = 6.
        const double half = std::sqrt(r * r - y * y);
        p.drawLine(QPointF(centre.x() - half, centre.y() + y), QPointF(centre.x() + half, centre.y() + y));
    }
    p.restore();
    // Light from the upper left.
    QRadialGradient shine(QPointF(8, 7), r * 1.4);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, r, r);
}

QCursor CursorFrom(const IconDrawing& draw)
{
    return QCursor(QPixmap::fromImage(VectorIconImage(draw, 32)), 16, 16);
}

} // namespace

QIcon AtlasIcon(int Frame)
{
    // The second remainder brings negative frames into range: -1 becomes 15, and 16 becomes 0.
    const int frame = ((Frame % AtlasIconFrames) + AtlasIconFrames) % AtlasIconFrames;
    return VectorIcon([frame](QPainter& p) { DrawGlobe(p, frame); });
}

QCursor AboutCursor(int Slot)
{
    // Each slot adds 36 degrees, so slot 31 has come full circle to the position of slot 21. A
    // slot outside the three series, such as 40, gets the ordinary arrow.
    if (Slot >= 21 && Slot <= 31) {
        // An arrow turning about its point.
        const double angle = (Slot - 21) * 36.0;
        return CursorFrom([angle](QPainter& p) {
            p.translate(12, 12);
            p.rotate(angle);
            QPainterPath arrow;
            arrow.moveTo(0, -9);
            arrow.lineTo(5, 3);
            arrow.lineTo(1, 1);
            arrow.lineTo(1, 9);
            arrow.lineTo(-1, 9);
            arrow.lineTo(-1, 1);
            arrow.lineTo(-5, 3);
            arrow.closeSubpath();
            p.setPen(QPen(Qt::white, 1.2));
            p.setBrush(QColor(30, 90, 170));
            p.drawPath(arrow);
        });
    }
    if (Slot >= 32 && Slot <= 39) {
        // A ring that swells and shrinks.
        const double r = 3 + (Slot - 32) * 1.1;
        // The radius goes from 3 at slot 32 to 10.7 at slot 39. The wider white ring goes first
        // and remains as an edge around the red one.
        return CursorFrom([r](QPainter& p) {
            p.setPen(QPen(Qt::white, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), r, r);
            p.setPen(QPen(QColor(200, 60, 40), 1.6));
            p.drawEllipse(QPointF(12, 12), r, r);
            p.drawPoint(QPointF(12, 12));
        });
    }
    if (Slot >= 41 && Slot <= 79) {
        // A dot running round a small globe.
        const double angle = (Slot - 41) * 2 * std::numbers::pi / 39;
        // The 39 slots divide the full circle evenly, so the step from 79 back to 41 is as long as
        // the others.
        return CursorFrom([angle](QPainter& p) {
            p.save();
            // Moving by 6 and halving keeps the globe's centre at (12, 12) and makes its radius
            // 5.25, inside the dot's path of radius 9. The dot is drawn after the restore, in
            // full-size units.
            p.translate(6, 6);
            p.scale(0.5, 0.5);
            DrawGlobe(p, 0);
            p.restore();
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(QColor(230, 180, 20));
            p.drawEllipse(QPointF(12 + 9 * std::cos(angle), 12 + 9 * std::sin(angle)), 2.2, 2.2);
        });
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace torva
