#pragma once
// A canvas in the GDI drawing model over a QPainter: a current point for MoveTo and
// LineTo, lines that leave out their last pixel, rectangles that leave out their right
// and bottom edges, pen modes copy and not-XOR, text placed by its top-left corner on
// the brush colour. Colours are 00BBGGRR values. Antialiasing is always off (text too),
// so that a not-XOR figure drawn twice restores the image exactly.
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPaintDevice;

namespace torva {

using TColor = uint32_t; // 00BBGGRR

enum class TPenMode { pmCopy, pmNotXor };
enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };

class TCanvas {
public:
    // Draws on `device` (not owned): a QImage, or a printer's or PDF writer's pages
    // whose painting has not begun. The painter starts on the first drawing call.
    explicit TCanvas(QPaintDevice* device = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QPaintDevice* Device() const { return device_; }
    // The image drawn on, or nullptr for a printer.
    QImage* Image() const;
    // Ends painting (the device may then be copied, saved or resized) and points
    // the canvas at `device`. The pen, brush, font and current point are kept.
    void SetDevice(QPaintDevice* device);
    // Ends painting on the device; the next drawing call begins it again.
    void Release();
    // The active painter, begun on demand (for drawing the GDI model lacks). What
    // is drawn through it is not measured: the whole device counts as drawn.
    QPainter& Painter();

    // The origin of the canvas in device pixels: a printer canvas puts (0, 0) at
    // the corner of the printable area, as the printer's device context does.
    void SetOrigin(QPoint origin);
    QPoint Origin() const { return origin_; }

    // Pen
    void SetPenColor(TColor colour);
    TColor PenColor() const { return penColour_; }
    void SetPenWidth(int width);
    int PenWidth() const { return penWidth_; }
    void SetPenStyle(TPenStyle style);
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenMode(TPenMode mode);
    TPenMode PenMode() const { return penMode_; }

    // Brush
    void SetBrushColor(TColor colour);
    TColor BrushColor() const { return brushColour_; }
    void SetBrushStyle(TBrushStyle style);
    TBrushStyle BrushStyle() const { return brushStyle_; }

    // Font: the point size follows the device's resolution, as on a printer.
    // A new canvas starts with the application's font.
    static QFont DefaultFont() { return QFont(); }
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    void SetFontColor(TColor colour);
    TColor FontColor() const { return fontColour_; }

    // Lines: LineTo draws from the current point up to, not including, (x, y).
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    // Outline with the pen, inside with the brush; covers x1..x2-1, y1..y2-1 after
    // the corners are put in order.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills x1..x2-1, y1..y2-1 with the brush colour; the pen is not used.
    void FillRect(int x1, int y1, int x2, int y2);
    // Ellipse inside the bounding box x1..x2-1, y1..y2-1.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const QPoint* points, int count);
    // Joined lines; the last point is left out, the current point is not moved.
    void Polyline(const QPoint* points, int count);

    // Pixels: reads from an image (0 elsewhere and outside it); writes one pixel.
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor colour);

    // Text with its top-left corner at (x, y); the background is filled with the
    // brush colour while the brush is solid. Text is always copied onto the device,
    // whatever the pen mode (not-XOR glyphs would show hollow where they overlap).
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

private:
    void Begin();
    // The painter for the canvas's own drawing calls (begun on demand).
    QPainter& Paint();
    // Reports `rect` (canvas coordinates), grown by the pen's reach, as drawn on the
    // device: an image that an image control shows is repainted there.
    void Drawn(QRect rect);
    void ApplyPen();
    void ApplyBrush();
    QFontMetrics Metrics() const;
    void DrawThinLine(QPoint from, QPoint to);

    QPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QPoint origin_;
    QPoint penPos_;
    std::vector<QPoint> linePoints_; // reused by every thin line
    TColor penColour_ = 0;
    int penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::psSolid;
    TPenMode penMode_ = TPenMode::pmCopy;
    TColor brushColour_ = 0x00FFFFFF;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    QFont font_ = DefaultFont();
    TColor fontColour_ = 0;
};

// Puts the canvas's pen (colour, width, style and mode) back as it was when it goes:
// a figure drawn in a pen of its own on a canvas whose pen another figure relies on
// (the not-XOR lines and box of the map tools).
class TPenKept {
public:
    explicit TPenKept(TCanvas& canvas)
        : canvas_(canvas), colour_(canvas.PenColor()), width_(canvas.PenWidth()), style_(canvas.PenStyle()),
          mode_(canvas.PenMode())
    {
    }
    ~TPenKept()
    {
        canvas_.SetPenColor(colour_);
        canvas_.SetPenWidth(width_);
        canvas_.SetPenStyle(style_);
        canvas_.SetPenMode(mode_);
    }
    TPenKept(const TPenKept&) = delete;
    TPenKept& operator=(const TPenKept&) = delete;

private:
    TCanvas& canvas_;
    TColor colour_;
    int width_;
    TPenStyle style_;
    TPenMode mode_;
};

} // namespace torva
