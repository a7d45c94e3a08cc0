/*
 * Pairs the object names of toolbar buttons with drawings and puts the resulting icons on the
 * buttons. Small painter functions draw the symbols; the layer helpers combine a symbol with
 * colour bars or line samples below it, and the label helpers put text over a grid or beside a
 * crosshair. Glyphs gathers them in one table, which SpeedButtonGlyph searches and
 * ApplySpeedButtonGlyphs uses for a whole window. The symbols set their own pen and brush before
 * drawing, since what an earlier one leaves in the painter stays there.
 */
#include "app/SpeedButtonGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <map>

#include "platform/StringConv.h"
#include "platform/VectorIcon.h"

namespace torva {
namespace {

const QColor Ink(40, 40, 48);
const QColor Sea(40, 110, 190);
const QColor LightSea(170, 205, 240);
const QColor LandGreen(80, 160, 80);
const QColor Paper(250, 250, 245);
const QColor GridBlue(120, 150, 200);

// Round caps and joins apply to every pen made here, so a stroke reaches half its width beyond its
// end points.
QPen Pen(const QColor& colour, double width = 1.2, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// Three colour bars along the bottom: "this button chooses a colour".
void Swatch(QPainter& p)
{
    const QColor bars[] = {QColor(220, 50, 40), QColor(60, 170, 60), QColor(40, 90, 210)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        // Three bars of 6.7 units make 20.1, and the frame drawn over them afterwards covers the
        // small excess over its width of 20.
        p.drawRect(QRectF(2 + i * 6.7, 19, 6.7, 4));
    }
    p.setPen(Pen(Ink, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 19, 20, 4));
}

// A solid and a dashed line along the bottom: "this button chooses a style".
void StyleLines(QPainter& p)
{
    // Both lines lie at 19 or lower, the same strip that Swatch fills, so a symbol that ends by
    // about 16 fits above either of them.
    p.setPen(Pen(Ink, 1.4));
    p.drawLine(QPointF(3, 19), QPointF(21, 19));
    p.setPen(Pen(Ink, 1.4, Qt::DashLine));
    p.drawLine(QPointF(3, 22.5), QPointF(21, 22.5));
}

// Text centred in `box`, `size` units high.
void Text(QPainter& p, const QRectF& box, const QString& text, double size, const QColor& colour = Ink,
          bool bold = true)
{
    QFont font("DejaVu Sans");
    // The font is set at 100 pixels and the painter scaled down to the wanted height, so a size of
    // 11 means a scale of 0.11. Widths from the font metrics are in the unscaled measure and must
    // be multiplied by the scale before they are compared with the box.
    font.setPixelSize(100);
    font.setBold(bold);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.translate(box.center());
    const double scale = size / 100.0;
    p.scale(scale, scale);
    // The painter's origin is now the middle of the box. This rectangle is centred on it and twice
    // the box in each direction, so the text is centred without being confined to the box's own
    // edges.
    const QRectF wide(-box.width() / scale, -box.height() / scale, 2 * box.width() / scale, 2 * box.height() / scale);
    // Squeeze a wide text into the box.
    const double textWidth = p.fontMetrics().horizontalAdvance(text);
    // Only the width shrinks; the height stays. A text 250 wide at scale 0.11 takes 27.5 units, so
    // in a box of 22 it is squeezed by a further 0.8.
    if (textWidth * scale > box.width())
        p.scale(box.width() / (textWidth * scale), 1.0);
    p.drawText(wide, Qt::AlignCenter, text);
    p.restore();
}

void FaintGrid(QPainter& p, const QRectF& box)
{
    p.setPen(Pen(LightSea, 0.8));
    // Four lines each way, the outer ones on the box's edges: a box from 2 to 22 gets them at 2,
    // 8.67, 15.33 and 22.
    for (int i = 0; i <= 3; ++i) {
        const double x = box.left() + i * box.width() / 3;
        const double y = box.top() + i * box.height() / 3;
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
}

void Graticule(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.setPen(Pen(colour, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    // The rectangle has already drawn the edges, so only the two inner lines each way remain: at 9
    // and 15 for a box from 3 to 21.
    for (int i = 1; i < 3; ++i) {
        const double x = box.left() + i * box.width() / 3;
        const double y = box.top() + i * box.height() / 3;
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
}

void Crosshair(QPainter& p, const QPointF& c, double r, const QColor& colour)
{
    p.setPen(Pen(colour, 1.3));
    p.setBrush(Qt::NoBrush);
    // The ring has 0.6 of the arm length, so the arms stick out beyond it: with r = 5 the ring's
    // radius is 3.
    p.drawEllipse(c, r * 0.6, r * 0.6);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

// The order of painting gives the depth: the body covers the lower end of the sheet going in, and
// the sheet coming out is laid over the body.
void Printer(QPainter& p)
{
    p.setPen(Pen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(7, 2.5, 10, 7));                    // paper going in
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);     // body
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));                  // paper coming out
    p.setPen(Pen(Ink, 0.8));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QPointF(18.5, 11), 1, 1);
}

void Gear(QPainter& p, const QPointF& c, double r)
{
    p.save();
    p.translate(c);
    p.setPen(Pen(Ink, 0.8));
    p.setBrush(QColor(240, 190, 60));
    // Eight teeth, 45 degrees apart. Each has its own save and restore, so the angles count from
    // the upright position and do not add up.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(i * 45);
        p.drawRect(QRectF(-r * 0.22, -r, r * 0.44, r * 0.5));
        p.restore();
    }
    // The teeth reach inward to half the radius, and the disc at 0.7 of it covers their inner
    // ends. It has to follow them.
    p.drawEllipse(QPointF(0, 0), r * 0.7, r * 0.7);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
    p.restore();
}

void Magnifier(QPainter& p, bool in)
{
    // The handle goes first, because the lens painted next covers its inner end and makes the two
    // join at the rim.
    p.setPen(Pen(Ink, 2.2));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    p.setPen(Pen(Ink, 1.5));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(Pen(Sea, 1.8));
    // The bar alone is the minus sign; the upright stroke below turns it into a plus.
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (in)
        p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void FontSize(QPainter& p, bool larger, const QColor& colour)
{
    // The letter is 19 or 13 units high in the same box, and the sign beside it is a plus or a
    // minus.
    Text(p, QRectF(1, 3, 15, 18), "A", larger ? 19 : 13, colour);
    p.setPen(Pen(Ink, 1.8));
    p.drawLine(QPointF(16, 8), QPointF(22, 8));
    if (larger)
        p.drawLine(QPointF(19, 5), QPointF(19, 11));
}

// The layer symbols of the supplementary toolbar, in the upper part of the glyph.
void Trackline(QPainter& p)
{
    QPainterPath track;
    track.moveTo(2, 13);
    track.cubicTo(7, 2, 12, 16, 22, 4);
    p.setPen(Pen(QColor(180, 60, 40), 1.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
}

void SurveyBox(QPainter& p)
{
    p.setPen(Pen(QColor(150, 60, 160), 1.4));
    // The fill is mostly transparent, so whatever background the button has shows through the box.
    p.setBrush(QColor(150, 60, 160, 40));
    p.drawRect(QRectF(4, 3, 16, 11));
}

void Soundings(QPainter& p)
{
    p.setPen(Pen(Sea, 1.3));
    for (const QPointF c : {QPointF(6, 6), QPointF(16, 4.5), QPointF(11, 12), QPointF(19, 12.5)}) {
        p.drawLine(QPointF(c.x() - 2, c.y()), QPointF(c.x() + 2, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 2));
    }
}

void Island(QPainter& p)
{
    // The water goes down first without an outline. The island's last curve ends at its starting
    // point (6, 10), so the outline closes by itself.
    p.setPen(Qt::NoPen);
    p.setBrush(LightSea);
    p.drawRoundedRect(QRectF(2, 2, 20, 13), 3, 3);
    QPainterPath island;
    island.moveTo(6, 10);
    island.cubicTo(6, 4, 12, 3, 15, 6);
    island.cubicTo(19, 7, 19, 12, 14, 12);
    island.cubicTo(11, 13, 6, 13, 6, 10);
    p.setPen(Pen(QColor(40, 100, 40), 0.8));
    p.setBrush(LandGreen);
    p.drawPath(island);
}

void PlaceName(QPainter& p)
{
    p.setPen(Pen(Ink, 0.8));
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(5, 9), 2.5, 2.5);
    Text(p, QRectF(8, 2, 15, 13), "Aa", 11, Ink, false);
}

void Seamount(QPainter& p)
{
    // The sea floor runs the full width at the height of the mount's foot; the mount is drawn over
    // its middle part.
    p.setPen(Pen(Sea, 1.0));
    p.drawLine(QPointF(2, 14), QPointF(22, 14));
    QPainterPath mount;
    mount.moveTo(4, 14);
    mount.lineTo(12, 3);
    mount.lineTo(20, 14);
    mount.closeSubpath();
    p.setPen(Pen(QColor(110, 70, 30), 1.0));
    p.setBrush(QColor(190, 140, 80));
    p.drawPath(mount);
}

void FeatureName(QPainter& p)
{
    Text(p, QRectF(1, 1, 22, 15), "Ab", 13, Sea, false);
}

void Page(QPainter& p)
{
    p.setPen(Pen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 15, 21));
    p.setPen(Pen(Sea, 0.9, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed margin lies 3 units inside the sheet on all four sides, so both rectangles have
    // to change together.
    p.drawRect(QRectF(7.5, 4.5, 9, 15));
}

void Floppy(QPainter& p)
{
    // The upper right corner is cut off between (18, 3) and (21, 6).
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.setPen(Pen(Ink, 1.2));
    p.setBrush(Sea);
    p.drawPath(body);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 3, 10, 6));
    p.setBrush(QColor(220, 225, 235));
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(13, 4, 2, 4));
}

void Clipboard(QPainter& p)
{
    p.setPen(Pen(Ink, 1.2));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(4, 3.5, 16, 19), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 6.5, 11, 14));
    p.setBrush(QColor(160, 165, 175));
    // The clip comes after the board, whose upper edge it overlaps.
    p.drawRoundedRect(QRectF(8.5, 1.5, 7, 4), 1, 1);
    p.setPen(Pen(Ink, 0.8));
    for (double y : {10.0, 13.0, 16.0})
        p.drawLine(QPointF(8.5, y), QPointF(15.5, y));
}

void Coast(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(LightSea);
    p.drawRect(QRectF(2, 2, 20, 14));
    QPainterPath land;
    land.moveTo(2, 2);
    land.lineTo(13, 2);
    land.cubicTo(9, 6, 16, 9, 10, 16);
    land.lineTo(2, 16);
    land.closeSubpath();
    p.setBrush(LandGreen);
    p.drawPath(land);
    // The shore is a second, open path with the same curve as the land, so only the coast gets an
    // ink line and not the land's straight edges. A change to one curve must be made in the other.
    QPainterPath coast;
    coast.moveTo(13, 2);
    coast.cubicTo(9, 6, 16, 9, 10, 16);
    p.setPen(Pen(Ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coast);
}

void Background(QPainter& p)
{
    // The gradient is given in the glyph's own coordinates, so its range from 2 to 16 has to match
    // the rectangle it fills.
    QLinearGradient fill(0, 2, 0, 16);
    fill.setColorAt(0, QColor(120, 170, 230));
    fill.setColorAt(1, QColor(20, 60, 140));
    p.setPen(Pen(Ink, 1.0));
    p.setBrush(fill);
    p.drawRect(QRectF(2.5, 2.5, 19, 13));
}

void PanArrows(QPainter& p)
{
    p.setPen(Pen(Ink, 1.6));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.setBrush(Ink);
    // (x, y) is the tip and (dx, dy) the unit direction it points in; the base lies 3 units back
    // and 2.5 to either side. For the right arrow, tip (22, 12) and direction (1, 0) give the base
    // corners (19, 9.5) and (19, 14.5).
    const auto head = [&](double x, double y, double dx, double dy) {
        QPainterPath a;
        a.moveTo(x, y);
        a.lineTo(x - dx * 3 - dy * 2.5, y - dy * 3 - dx * 2.5);
        a.lineTo(x - dx * 3 + dy * 2.5, y - dy * 3 + dx * 2.5);
        a.closeSubpath();
        p.drawPath(a);
    };
    head(12, 2, 0, -1);
    head(12, 22, 0, 1);
    head(2, 12, -1, 0);
    head(22, 12, 1, 0);
}

using Drawing = void (*)(QPainter&);

// One line of the table. Draw takes a plain function as well as a lambda that carries a label or a
// symbol.
struct GlyphRow {
    const char* Name;
    IconDrawing Draw;
    const char* Theme; // a desktop theme icon of the same meaning, or nullptr
};

// The drawing keeps the pointer, not a copy of the text, so the label must outlive it. The table
// passes string literals, which do; the same holds for the two format helpers below.
IconDrawing SpacingGlyph(const char* label)
{
    return [label](QPainter& p) {
        FaintGrid(p, QRectF(2, 2, 20, 20));
        Text(p, QRectF(1, 2, 22, 20), label, 15, Ink);
    };
}

// The label is smaller than in SpacingGlyph, 11 units against 15, to make room for texts such as a
// degree format.
IconDrawing GraticuleFormatGlyph(const char* label)
{
    return [label](QPainter& p) {
        FaintGrid(p, QRectF(2, 2, 20, 20));
        Text(p, QRectF(1, 4, 22, 16), label, 11, Ink);
    };
}

IconDrawing CursorFormatGlyph(const char* label)
{
    return [label](QPainter& p) {
        // The crosshair takes the upper left corner, from 1 to 11 each way, and the label the part
        // below it.
        Crosshair(p, QPointF(6, 6), 5, Sea);
        Text(p, QRectF(1, 10, 22, 13), label, 10, Ink);
    };
}

// Returns a drawing that runs the symbol first and then the bars. The symbol must keep clear of
// the bottom strip, or the bars cover it.
IconDrawing LayerColour(Drawing symbol)
{
    return [symbol](QPainter& p) {
        symbol(p);
        Swatch(p);
    };
}

// The same arrangement as LayerColour, with line samples in the strip, so one symbol function
// serves both buttons of a layer.
IconDrawing LayerStyle(Drawing symbol)
{
    return [symbol](QPainter& p) {
        symbol(p);
        StyleLines(p);
    };
}

// The table is built on the first call and kept until the program ends, so references to its rows
// stay valid. A key must equal the object name of its button exactly; a renamed button finds no
// row.
const std::map<std::string, GlyphRow>& Glyphs()
{
    static const std::map<std::string, GlyphRow> glyphs = [] {
        const GlyphRow rows[] = {
            {"PageSetUpSpdBtn", Page, "document-page-setup"},
            {"PrintSpdBtn", Printer, "document-print"},
            {"PrintSetUpSpdBtn",
             [](QPainter& p) {
                 Printer(p);
                 Gear(p, QPointF(18, 18), 5.5);
             },
             nullptr},
            {"FileSaveSpdBtn", Floppy, "document-save"},
            {"ClipSpdBtn", Clipboard, "edit-copy"},
            {"CoastlineSpdBtn", LayerColour(Coast), nullptr},
            {"BackgroundSpdBtn", LayerColour(Background), nullptr},
            {"GraticuleSpdBtn", [](QPainter& p) { Graticule(p, QRectF(3, 3, 18, 18), GridBlue.darker(130)); },
             nullptr},
            {"GraticuleColourSpdBtn",
             [](QPainter& p) {
                 Graticule(p, QRectF(4, 2, 16, 14), GridBlue.darker(130));
                 Swatch(p);
             },
             nullptr},
            {"GraticuleAutoSpdBtn", SpacingGlyph("A"), nullptr},
            {"GraticuleFracSpdBtn", SpacingGlyph("\u00BD"), nullptr},
            {"Graticule1SpdBtn", SpacingGlyph("1"), nullptr},
            {"Graticule2SpdBtn", SpacingGlyph("2"), nullptr},
            {"Graticule5SpdBtn", SpacingGlyph("5"), nullptr},
            {"Graticule10SpdBtn", SpacingGlyph("10"), nullptr},
            {"Graticule20SpdBtn", SpacingGlyph("20"), nullptr},
            {"GraticuleDDSpdBtn", GraticuleFormatGlyph("d.d\u00B0"), nullptr},
            {"GraticuleDMSSpdBtn", GraticuleFormatGlyph("d\u00B0m's"), nullptr},
            {"GraticuleDDMSpdBtn", GraticuleFormatGlyph("d\u00B0m.m"), nullptr},
            {"GraticuleFontIncSpdBtn", [](QPainter& p) { FontSize(p, true, GridBlue.darker(150)); }, nullptr},
            {"GraticuleFontDecSpdBtn", [](QPainter& p) { FontSize(p, false, GridBlue.darker(150)); }, nullptr},
            {"CurPosSpdBtn",
             [](QPainter& p) {
                 Crosshair(p, QPointF(12, 12), 9, Sea);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(210, 40, 40));
                 p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
             },
             nullptr},
            {"CurPosDDSpdBtn", CursorFormatGlyph("d.d\u00B0"), nullptr},
            {"CurPosDDMSpdBtn", CursorFormatGlyph("d\u00B0m.m"), nullptr},
            {"CurPosDMSSpdBtn", CursorFormatGlyph("d\u00B0m's"), nullptr},
            {"sbZoomIn", [](QPainter& p) { Magnifier(p, true); }, "zoom-in"},
            {"sbZoomOut", [](QPainter& p) { Magnifier(p, false); }, "zoom-out"},
            {"sbPan", PanArrows, nullptr},
            {"TracklineColSpdBtn", LayerColour(Trackline), nullptr},
            {"TracklineStyleSpdBtn", LayerStyle(Trackline), nullptr},
            {"SurveyBoxesColSpdBtn", LayerColour(SurveyBox), nullptr},
            {"SurveyStyleSpdBtn", LayerStyle(SurveyBox), nullptr},
            {"SoundingsColSpdBtn", LayerColour(Soundings), nullptr},
            {"SoundingsStyleSpdBtn", LayerStyle(Soundings), nullptr},
            {"IslandsColSpdBtn", LayerColour(Island), nullptr},
            {"IslandsStyleSpdBtn", LayerStyle(Island), nullptr},
            {"PlacesColSpdBtn", LayerColour(PlaceName), nullptr},
            {"PlacesStyleSpdBtn", LayerStyle(PlaceName), nullptr},
            {"UFNSymbolColSpdBtn", LayerColour(Seamount), nullptr},
            {"UFNSymbolSpdBtn", LayerStyle(Seamount), nullptr},
            {"UFNNameColSpdBtn", LayerColour(FeatureName), nullptr},
            {"UFNFontIncSpdBtn", [](QPainter& p) { FontSize(p, true, Sea); }, nullptr},
            {"UFNFontDecSpdBtn", [](QPainter& p) { FontSize(p, false, Sea); }, nullptr},
        };
        std::map<std::string, GlyphRow> map;
        for (const GlyphRow& row : rows)
            map.emplace(row.Name, row);
        return map;
    }();
    return glyphs;
}

} // namespace

QIcon SpeedButtonGlyph(const std::string& Name)
{
    const auto it = Glyphs().find(Name);
    if (it == Glyphs().end())
        return {};
    // Our own drawing is made in either case, since it also serves as the fallback handed to the
    // theme lookup.
    const QIcon own = VectorIcon(it->second.Draw);
    // The null test must come first, because most rows name no theme icon and the text is
    // converted right after it.
    if (it->second.Theme != nullptr && QIcon::hasThemeIcon(QString::fromLatin1(it->second.Theme)))
        return QIcon::fromTheme(QString::fromLatin1(it->second.Theme), own);
    return own;
}

void ApplySpeedButtonGlyphs(QWidget& Window)
{
    // The search goes through all levels below the window, not only its direct children.
    for (QToolButton* button : Window.findChildren<QToolButton*>()) {
        const QIcon glyph = SpeedButtonGlyph(FromQString(button->objectName()));
        // A tool button without a row in the table keeps its icon, size and caption as they were.
        if (glyph.isNull())
            continue;
        button->setIcon(glyph);
        button->setIconSize(QSize(20, 20));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

} // namespace torva
