#pragma once
// Point symbols 1..40 (ten shapes in four sizes) and the symbol picker.
#include <QDialog>
#include <cstdint>

class QPushButton;

namespace torva {

class TCanvas;
class TChoiceGrid;
class TImage;

constexpr int32_t SymbolCount = 40;

// Half-size in pixels of symbol n: base(shape) + step on the screen; printed, the
// step scales by the printer's horizontal resolution over the map image's. A
// symbol outside 1..40 has half-size 0.
int32_t SymbolHalfSize(int32_t Symbol, bool Printing, int32_t PrinterDpiX, int32_t MapImageDpiX);

// Draws symbol `Symbol` centred at (X, Y) in `Colour` (00BBGGRR). Pen and brush
// are left as the symbol set them; pen width and composition mode are untouched.
// Numbers outside 1..40 draw nothing.
void DrawSymbol(TCanvas& Canvas, int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour,
                bool Printing, int32_t PrinterDpiX, int32_t MapImageDpiX);
// The same, printed sizes from the printer's resolution and the map window's
// image (the screen's size when no map window is open).
void DrawSymbol(TCanvas& Canvas, int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour,
                bool Printing);

// The symbol picker: a 4 x 10 grid of the symbols; `Symbol` is the choice. A click
// chooses a cell, a double click chooses it and confirms; from the keyboard the grid
// is the first tab stop, the arrow keys choose, Enter confirms.
class TfrmSymbolStyle : public QDialog {
    Q_OBJECT
public:
    static constexpr int CellWidth = 48;
    static constexpr int CellHeight = 20;

    explicit TfrmSymbolStyle(QWidget* owner = nullptr);

    // Shows the picker modally; true when it closed with OK.
    bool Execute();

    uint8_t Symbol = 1;

    TImage* SymbolImage;
    TChoiceGrid* Cells;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Handlers of the image, also driven by tests.
    void SymbolImageMouseDown(int X, int Y);
    void SymbolImageClick();
    void SymbolImageDblClick();
    void FormActivate();

private:
    void DrawHighlight();
    void EraseHighlight();
    void FrameCell(uint32_t colour);
    // Points at the middle of symbol n's cell.
    void AimAt(int32_t n);
    // The cell a column or a row on from the chosen one, inside the grid.
    void StepCell(int dColumn, int dRow);

    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
    // Highlight rectangle: left, right, top, bottom.
    uint16_t hlLeft_ = 0, hlRight_ = 0, hlTop_ = 0, hlBottom_ = 0;
    bool activated_ = false;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace torva
