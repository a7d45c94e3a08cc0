#include "core/Symbols.h"

#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QShowEvent>
#include <array>

#include "platform/Checked.h"
#include "platform/Image.h"

namespace torva {

namespace {

// Half-size of the smallest symbol of each shape.
constexpr std::array<uint8_t, 10> SymbolBase = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

QColor ToColor(uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

void SetPen(QPainter& canvas, const QColor& colour, Qt::PenStyle style)
{
    QPen pen = canvas.pen();
    pen.setColor(colour);
    pen.setStyle(style);
    canvas.setPen(pen);
}

void SetBrush(QPainter& canvas, const QColor& colour, Qt::BrushStyle style)
{
    QBrush brush = canvas.brush();
    brush.setColor(colour);
    brush.setStyle(style);
    canvas.setBrush(brush);
}

// A figure given as left, top, right, bottom with the right and bottom edges
// excluded: the outline's last column is right - 1.
QRect OutlineRect(int32_t l, int32_t t, int32_t r, int32_t b)
{
    return QRect(l, t, r - l - 1, b - t - 1);
}

// A line whose both end pixels are drawn, whatever the raster engine's rule for
// the last pixel.
void Line(QPainter& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    canvas.drawLine(x1, y1, x2, y2);
    canvas.drawPoint(x2, y2);
}

// A polygon with its outline through every vertex pixel.
void Polygon(QPainter& canvas, std::initializer_list<QPoint> points)
{
    const QPolygon polygon(points);
    canvas.drawPolygon(polygon);
    if (canvas.pen().style() != Qt::NoPen)
        canvas.drawPoints(polygon);
}

} // namespace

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

void DrawSymbol(QPainter& Canvas, int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour,
                bool Printing, int32_t PrinterDpiX, int32_t MapImageDpiX)
{
    if (Symbol < 1 || Symbol > SymbolCount)
        return;
    const int32_t s = SymbolHalfSize(Symbol, Printing, PrinterDpiX, MapImageDpiX);
    const QColor colour = ToColor(Colour);
    const bool antialias = Canvas.testRenderHint(QPainter::Antialiasing);
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    switch ((Symbol - 1) / 4) {
    case 0: // filled circle
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::SolidPattern);
        Canvas.drawEllipse(QRectF(OutlineRect(X - s, Y - s, X + s, Y + s)));
        break;
    case 1: // open circle
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::NoBrush);
        Canvas.drawEllipse(QRectF(OutlineRect(X - s, Y - s, X + s, Y + s)));
        break;
    case 2: // filled square, no outline
        SetPen(Canvas, colour, Qt::NoPen);
        SetBrush(Canvas, colour, Qt::SolidPattern);
        Canvas.drawRect(QRect(X - s, Y - s, 2 * s, 2 * s));
        break;
    case 3: // open square
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::NoBrush);
        Canvas.drawRect(OutlineRect(X - s, Y - s, X + s, Y + s));
        break;
    case 4: // plus; the brush stays as it was
        SetPen(Canvas, colour, Qt::SolidLine);
        Line(Canvas, X - s, Y, X + s, Y);
        Line(Canvas, X, Y - s, X, Y + s);
        break;
    case 5: // diagonal cross; brush colour set, its style kept
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Canvas.brush().style());
        Line(Canvas, X - s, Y - s, X + s, Y + s);
        Line(Canvas, X + s, Y - s, X - s, Y + s);
        break;
    case 6: // filled triangle, point up, one pixel further out
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::SolidPattern);
        Polygon(Canvas, {QPoint(X - s - 1, Y + s + 1), QPoint(X + s + 1, Y + s + 1), QPoint(X, Y - s - 1)});
        break;
    case 7: // open triangle, point up
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::NoBrush);
        Polygon(Canvas, {QPoint(X - s, Y + s), QPoint(X + s, Y + s), QPoint(X, Y - s)});
        break;
    case 8: // filled triangle, point down
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::SolidPattern);
        Polygon(Canvas, {QPoint(X - s, Y - s), QPoint(X + s, Y - s), QPoint(X, Y + s)});
        break;
    default: // open triangle, point down
        SetPen(Canvas, colour, Qt::SolidLine);
        SetBrush(Canvas, colour, Qt::NoBrush);
        Polygon(Canvas, {QPoint(X - s, Y - s), QPoint(X + s, Y - s), QPoint(X, Y + s)});
        break;
    }
    Canvas.setRenderHint(QPainter::Antialiasing, antialias);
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
    SymbolImage->SetPictureSize(192, 200);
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

    if (owner)
        setFont(owner->font());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    SymbolImage->Picture().fill(palette().color(QPalette::Base));

    QPainter canvas(&SymbolImage->Picture());
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 4; ++k)
            DrawSymbol(canvas, k * CellWidth + CellWidth / 2, r * CellHeight + CellHeight / 2,
                       r * 4 + k + 1, 0x000000, false, 0, 0);
}

bool TfrmSymbolStyle::Execute()
{
    activated_ = false;
    return exec() == QDialog::Accepted;
}

void TfrmSymbolStyle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TfrmSymbolStyle::FormActivate()
{
    if (activated_)
        return;
    activated_ = true;
    const int32_t n = std::clamp<int32_t>(Symbol, 1, SymbolCount);
    mouseX_ = ((n - 1) % 4) * CellWidth + CellWidth / 2;
    mouseY_ = ((n - 1) / 4) * CellHeight + CellHeight / 2;
    DrawHighlight();
}

void TfrmSymbolStyle::FrameCell(uint32_t colour)
{
    QPainter canvas(&SymbolImage->Picture());
    QPen pen(ToColor(colour));
    pen.setWidth(0);
    pen.setDashPattern({1.0, 1.0});
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(OutlineRect(hlLeft_, hlTop_, hlRight_, hlBottom_));
    SymbolImage->update();
}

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
    const QColor window = palette().color(QPalette::Base);
    FrameCell(static_cast<uint32_t>(window.red()) | (static_cast<uint32_t>(window.green()) << 8) |
              (static_cast<uint32_t>(window.blue()) << 16));
}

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
    Symbol = static_cast<uint8_t>((y / CellHeight) * 4 + (x / CellWidth) + 1);
    DrawHighlight();
}

void TfrmSymbolStyle::SymbolImageDblClick()
{
    SymbolImageClick();
    accept();
}

} // namespace torva
