/*
 * Turns a symbol number into a shape and a size step, draws it on a canvas, and runs the dialog
 * that picks one. Number n splits into shape (n - 1) / 4 and step (n - 1) % 4, and the picker's
 * grid has the same layout, a shape to a row and a step to a column. In the picker, mouse and
 * keyboard both end in Symbol plus an aimed point, from which DrawHighlight works out the cell to
 * frame. The old frame must be erased before that rectangle is overwritten, because EraseHighlight
 * repaints the stored one.
 */
#include "core/Symbols.h"

#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <array>

#include "core/uMapWindow.h"
#include "core/uPrinter.h"
#include "platform/Canvas.h"
#include "platform/ChoiceGrid.h"
#include "platform/MainFrm.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/Image.h"

namespace torva {

namespace {

// Half-size of the smallest symbol of each shape.
constexpr std::array<uint8_t, 10> SymbolBase = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Pen and brush of each shape: every shape's pen is its colour; the brush is
// solid or clear in the colour, or keeps its style (the cross sets its colour, the
// plus leaves it alone).
enum class tSymbolBrush { Solid, Clear, ColourOnly, Unchanged };
struct tSymbolPaint {
    TPenStyle Pen;
    tSymbolBrush Brush;
};
// Indexed by shape, so the order must match the cases of the switch in DrawSymbol and the entries
// of SymbolBase.
constexpr std::array<tSymbolPaint, 10> SymbolPaint = {{
    {TPenStyle::psSolid, tSymbolBrush::Solid},      // filled circle
    {TPenStyle::psSolid, tSymbolBrush::Clear},      // open circle
    {TPenStyle::psClear, tSymbolBrush::Solid},      // filled square, no outline
    {TPenStyle::psSolid, tSymbolBrush::Clear},      // open square
    {TPenStyle::psSolid, tSymbolBrush::Unchanged},  // plus
    {TPenStyle::psSolid, tSymbolBrush::ColourOnly}, // diagonal cross
    {TPenStyle::psSolid, tSymbolBrush::Solid},      // filled triangle, point up
    {TPenStyle::psSolid, tSymbolBrush::Clear},      // open triangle, point up
    {TPenStyle::psSolid, tSymbolBrush::Solid},      // filled triangle, point down
    {TPenStyle::psSolid, tSymbolBrush::Clear},      // open triangle, point down
}};

// Must run before the shape is drawn, since the shape calls take whatever pen and brush the canvas
// holds.
void Paint(TCanvas& canvas, const tSymbolPaint& paint, uint32_t colour)
{
    canvas.SetPenColor(colour);
    canvas.SetPenStyle(paint.Pen);
    // The plus returns here, so the brush left by earlier drawing survives it.
    if (paint.Brush == tSymbolBrush::Unchanged)
        return;
    canvas.SetBrushColor(colour);
    // ColourOnly matches neither branch, so the cross changes the brush colour and keeps the
    // style.
    if (paint.Brush == tSymbolBrush::Solid)
        canvas.SetBrushStyle(TBrushStyle::bsSolid);
    else if (paint.Brush == tSymbolBrush::Clear)
        canvas.SetBrushStyle(TBrushStyle::bsClear);
}

// A polygon whose outline reaches every vertex pixel.
void Triangle(TCanvas& canvas, QPoint a, QPoint b, QPoint c)
{
    const QPoint points[] = {a, b, c};
    canvas.Polygon(points, 3);
    // The vertices are set one by one in the pen colour, which Paint has just made the symbol's
    // colour.
    for (const QPoint& p : points)
        canvas.SetPixel(p.x(), p.y(), canvas.PenColor());
}

} // namespace

// Symbol 7 gives shape 1 and step 2, so with base 1 its half-size is 3 on the screen. Printed at
// 300 dpi against a map image of 100 dpi, the ratio is 3 and the result 2 * 3 + 1 = 7. The base is
// not scaled, so the smallest size of a shape prints with the same pixel count as on the screen.
int32_t SymbolHalfSize(int32_t Symbol, bool Printing, int32_t PrinterDpiX, int32_t MapImageDpiX)
{
    if (Symbol < 1 || Symbol > SymbolCount)
        return 0;
    const int32_t shape = (Symbol - 1) / 4;
    const int32_t step = (Symbol - 1) % 4;
    const int32_t base = SymbolBase[static_cast<size_t>(shape)];
    if (!Printing)
        return base + step;
    // Without a usable map resolution the printed size keeps the screen's.
    const double ratio = (MapImageDpiX > 0 && PrinterDpiX > 0)
                             ? static_cast<double>(PrinterDpiX) / MapImageDpiX
                             : 1.0;
    return Round(step * ratio + base);
}

void DrawSymbol(TCanvas& Canvas, int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour,
                bool Printing, int32_t PrinterDpiX, int32_t MapImageDpiX)
{
    // Guards the table lookup below: the zero from SymbolHalfSize alone would not stop an index
    // outside SymbolPaint.
    if (Symbol < 1 || Symbol > SymbolCount)
        return;
    const int32_t s = SymbolHalfSize(Symbol, Printing, PrinterDpiX, MapImageDpiX);
    const int32_t shape = (Symbol - 1) / 4;
    Paint(Canvas, SymbolPaint[static_cast<size_t>(shape)], Colour);
    switch (shape) {
    case 0:
    case 1:
        Canvas.Ellipse(X - s, Y - s, X + s, Y + s);
        break;
    case 2:
    case 3:
        Canvas.Rectangle(X - s, Y - s, X + s, Y + s);
        break;
    case 4:
        Canvas.MoveTo(X - s, Y);
        Canvas.LineTo(X + s + 1, Y);
        Canvas.MoveTo(X, Y - s);
        Canvas.LineTo(X, Y + s + 1);
        break;
    case 5:
        Canvas.MoveTo(X - s, Y - s);
        Canvas.LineTo(X + s + 1, Y + s + 1);
        Canvas.MoveTo(X + s, Y - s);
        Canvas.LineTo(X - s - 1, Y + s + 1);
        break;
    case 6: // one pixel further out than the open triangle
        Triangle(Canvas, {X - s - 1, Y + s + 1}, {X + s + 1, Y + s + 1}, {X, Y - s - 1});
        break;
    case 7:
        Triangle(Canvas, {X - s, Y + s}, {X + s, Y + s}, {X, Y - s});
        break;
    // Shapes 8 and 9, the triangles pointing down, differ only in the brush Paint has set; the
    // range check above keeps any other shape from getting here.
    default:
        Triangle(Canvas, {X - s, Y - s}, {X + s, Y - s}, {X, Y + s});
        break;
    }
}

void DrawSymbol(TCanvas& Canvas, int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour, bool Printing)
{
    // The map image keeps the screen's resolution in the drawing target, also
    // while the map is printed.
    const IMapWindow* map = MapWindow();
    // Without a map window the resolution is 0, which SymbolHalfSize takes as a ratio of 1.
    const int32_t mapDpi = map ? map->DrawTarget().GetPixelsPerInchX() : 0;
    DrawSymbol(Canvas, X, Y, Symbol, Colour, Printing, PrinterDpiX, mapDpi);
}

// --- symbol picker -----------------------------------------------------------

TfrmSymbolStyle::TfrmSymbolStyle(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmSymbolStyle");
    setWindowTitle("Symbol Styles");
    setFixedSize(231, 276);
    SymbolImage = new TImage(this);
    SymbolImage->setObjectName("SymbolImage");
    SymbolImage->setGeometry(16, 16, 192, 200);
    // Four columns of CellWidth 48 and ten rows of CellHeight 20 fill exactly 192 by 200 pixels; a
    // change to the cell size has to be made here and in the geometry too.
    SymbolImage->SetPictureSize(192, 200);
    Cells = new TChoiceGrid(this, SymbolImage->geometry(), 4);
    Cells->setObjectName("Cells");
    connect(Cells, &TChoiceGrid::Step, this, &TfrmSymbolStyle::StepCell);
    connect(Cells, &TChoiceGrid::Confirm, this, &QDialog::accept);
    OKBtn = new QPushButton("&Ok", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(16, 232, 80, 28);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(135, 232, 80, 28);
    HelpBtn = new QPushButton("&Help", this);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->hide();
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SymbolImage, &TImage::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { SymbolImageMouseDown(x, y); });
    connect(SymbolImage, &TImage::Click, this, &TfrmSymbolStyle::SymbolImageClick);
    connect(SymbolImage, &TImage::DblClick, this, &TfrmSymbolStyle::SymbolImageDblClick);

    setFont(MainFrmGeometry().Font());
    // The dialog takes the Base colour as its background, the colour the picture is filled with
    // and EraseHighlight paints with. The palette is set before the fill so that the three agree.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    SymbolImage->Picture().fill(palette().color(QPalette::Base));

    TCanvas canvas(&SymbolImage->Picture());
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 4; ++k)
            DrawSymbol(canvas, k * CellWidth + CellWidth / 2, r * CellHeight + CellHeight / 2,
                       r * 4 + k + 1, 0x000000, false);
    Cells->setFocus();
}

bool TfrmSymbolStyle::Execute()
{
    // Lets FormActivate run again on this showing, so that a dialog used twice aims at the Symbol
    // set by the caller.
    activated_ = false;
    return exec() == QDialog::Accepted;
}

void TfrmSymbolStyle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not aim the picker anew.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmSymbolStyle::FormActivate()
{
    if (activated_)
        return;
    activated_ = true;
    // Only the aim is clamped: an out-of-range Symbol puts the highlight on the nearest valid
    // cell, but Symbol itself stays as it is until a cell is chosen.
    AimAt(std::clamp<int32_t>(Symbol, 1, SymbolCount));
    DrawHighlight();
}

// Symbol 7 has column 2 and row 1, so the aim is (2 * 48 + 24, 1 * 20 + 10) = (120, 30).
void TfrmSymbolStyle::AimAt(int32_t n)
{
    mouseX_ = ((n - 1) % 4) * CellWidth + CellWidth / 2;
    mouseY_ = ((n - 1) / 4) * CellHeight + CellHeight / 2;
}

// Column and row are clamped separately, so a step past the edge stays in its row or column and
// does not wrap. From symbol 6 (column 1, row 1) one row down gives 2 * 4 + 1 + 1 = 10; from
// symbol 4 one column right stays at 4.
void TfrmSymbolStyle::StepCell(int dColumn, int dRow)
{
    const int32_t n = std::clamp<int32_t>(Symbol, 1, SymbolCount) - 1;
    const int32_t column = std::clamp<int32_t>(n % 4 + dColumn, 0, 3);
    const int32_t row = std::clamp<int32_t>(n / 4 + dRow, 0, SymbolCount / 4 - 1);
    EraseHighlight();
    Symbol = static_cast<uint8_t>(row * 4 + column + 1);
    AimAt(Symbol);
    DrawHighlight();
}

// Strokes the stored highlight rectangle directly into the picture. Drawing and erasing share this
// method so that both touch the same dotted pixels. The outline is one less than the cell in width
// and height because a one-pixel pen paints on the far edges as well, which keeps it out of the
// neighbouring cells.
void TfrmSymbolStyle::FrameCell(uint32_t colour)
{
    QPainter canvas(&SymbolImage->Picture());
    QPen pen(ToQColor(colour));
    // Width 0 is a cosmetic pen, one pixel wide under any transformation.
    pen.setWidth(0);
    pen.setDashPattern({1.0, 1.0});
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    // Right and bottom edges excluded.
    canvas.drawRect(QRect(hlLeft_, hlTop_, hlRight_ - hlLeft_ - 1, hlBottom_ - hlTop_ - 1));
    SymbolImage->update();
}

// Rounds the aimed point down to its cell: (100, 45) gives left 96, right 144, top 40 and bottom
// 60. The clamp keeps a point outside the grid in its outermost cells.
void TfrmSymbolStyle::DrawHighlight()
{
    const int32_t x = std::clamp<int32_t>(mouseX_, 0, 4 * CellWidth - 1);
    const int32_t y = std::clamp<int32_t>(mouseY_, 0, 10 * CellHeight - 1);
    hlLeft_ = static_cast<uint16_t>((x / CellWidth) * CellWidth);
    hlRight_ = static_cast<uint16_t>(hlLeft_ + CellWidth);
    hlTop_ = static_cast<uint16_t>((y / CellHeight) * CellHeight);
    hlBottom_ = static_cast<uint16_t>(hlTop_ + CellHeight);
    FrameCell(0x000000);
}

void TfrmSymbolStyle::EraseHighlight()
{
    FrameCell(FromQColor(palette().color(QPalette::Base)));
}

// Only remembers the point; the choice is made in SymbolImageClick, which gets no coordinates of
// its own.
void TfrmSymbolStyle::SymbolImageMouseDown(int X, int Y)
{
    mouseX_ = X;
    mouseY_ = Y;
}

void TfrmSymbolStyle::SymbolImageClick()
{
    EraseHighlight();
    // A point on the image's edge still picks a cell of the grid.
    const int32_t x = std::clamp<int32_t>(mouseX_, 0, 4 * CellWidth - 1);
    const int32_t y = std::clamp<int32_t>(mouseY_, 0, 10 * CellHeight - 1);
    // The point (100, 45) is in row 2 and column 2, so it chooses 2 * 4 + 2 + 1 = 11. After the
    // clamps the result lies in 1..40 and fits the byte.
    Symbol = static_cast<uint8_t>((y / CellHeight) * 4 + (x / CellWidth) + 1);
    DrawHighlight();
}

void TfrmSymbolStyle::SymbolImageDblClick()
{
    // Chooses from the last remembered point before closing, so Symbol is up to date when Execute
    // returns.
    SymbolImageClick();
    accept();
}

} // namespace torva
