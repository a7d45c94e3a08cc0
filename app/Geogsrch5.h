#pragma once
// The exact-area dialog: the four bounds of the chart area typed exactly, each row in
// whole degrees, minutes and seconds, in decimal minutes, in decimal seconds or in
// decimal degrees, with a hemisphere letter changed only by toggling. The style last
// used is kept in the settings store (section "Search", value "Format": "D", "M", "S"
// or "-"). The exact-area command creates it, loads it with SetCoordinate, shows it
// modally and, on OK, reads North, South, West and East; then it frees it.
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

#include "app/frmSelect.h"

class QFrame;
class QLabel;
class QPushButton;

namespace torva {

class TCaptionPanel;

class TGeographicSearch : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog hidden (FormCreate); `Owner` is the main window.
    explicit TGeographicSearch(QWidget* Owner = nullptr);
    ~TGeographicSearch() override;

    // One row: its label, spin edits, decimal edit, hemisphere letter and spin button.
    using TRow = TAreaRow;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QFrame* Panel1 = nullptr;
    std::array<TRow, 4> Rows{}; // North, South, West, East
    TCaptionPanel* DPanel1 = nullptr;
    TCaptionPanel* MPanel1 = nullptr;
    TCaptionPanel* SPanel1 = nullptr;
    QLabel* lblHemi = nullptr;

    // The result: signed degrees, north and east positive, longitudes in -180..180.
    double North = 0;
    double South = 0;
    double West = 0;
    double East = 0;

    // Loads row "N", "S", "W" or "E" in the whole style; another letter does nothing.
    void SetCoordinate(char Row, double Value);

    // Handlers.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender);
    void OKBtnClick(QObject* Sender);
    void ClearBtnClick(QObject* Sender);
    void DPanel1Click(QObject* Sender);
    void MPanel1Click(QObject* Sender);
    void SPanel1Click(QObject* Sender);
    void SpinButton1Click(QObject* Sender);
    // A key in a hemisphere edit: the row's letters set it, an arrow or another
    // character toggles it, and the key is discarded (true); dialog keys pass.
    bool Hemi1KeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Modifiers, const QString& Text);
    // A key in a spin edit: control characters and digits the field takes pass
    // (false); any other key is refused with a message (true).
    bool seKeyPress(QObject* Sender, const QString& Text);
    void FormMouseDown(QObject* Sender, Qt::MouseButton Button);
    void Panel1MouseDown(QObject* Sender, Qt::MouseButton Button);

    void ToggleHemisphere(QLineEdit* Edit);

    // The style the headers show: 'D', 'M', 'S' or '-' (the value stored).
    char FormatLetter() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Layout (each only moves or sizes controls).
    void FitDegreesPanel();
    void FitMinutesPanel();
    void FitSecondsPanel();
    void PlaceDegreesColumn();
    void PlaceMinutesColumn();
    void PlaceSecondsColumn();
    void PlaceHemisphereColumn();
    void PlaceButtons();
    void PlaceColumns();

    // The value of a row in the style shown; a decimal edit that is not a
    // non-negative number raises EConvertError.
    double RowValue(const TRow& Row) const;
    double EditValue(const TRow& Row) const;
    // Every row's decimal edit, all converted before anything changes.
    std::array<double, 4> EditValues() const;
    // Checks the typed bounds; a message and false when they are refused.
    bool ReadBounds();

    int16_t LabelWidth = 0;
    bool closed_ = false;
    bool shown_ = false;
};

// The dialog while the exact-area command runs, else nullptr.
extern TGeographicSearch* GeographicSearch;

// Shows the dialog modally and gives its result (QDialog's Accepted or Rejected).
// The default runs the dialog's own loop; tests install an answer.
extern std::function<int(TGeographicSearch&)> ExecuteExactAreaDialog;

} // namespace torva
