#pragma once
// The chart-definition dialog: eight pages showing every setting of CurrentChart.
// The page handlers write each change straight into CurrentChart; OK carries the
// result into the rest of the program, Cancel (and the close box, and Escape)
// restores the chart from the copy taken when the dialog was made.
#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/GridChoice.h"
#include "app/SpinEdit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace torva {

class tChartObj;
class tLineObj;
class TImage;
class TRadioGroup;
class TColourPanel;
class TCaptionPanel;
class TStylePanel;

// Splits a non-negative number of degrees into degrees, minutes and seconds rounded
// half to even, carrying a second count of 60 into the minutes and 60 minutes into
// the degrees. Each result must fit 16 bits (ERangeError otherwise).
void DecimalToDMS(long double Value, uint16_t& Deg, uint16_t& Min, uint16_t& Sec);

// One row of the exact-area group: a bound with its spins, decimal edit and letter.
struct TAreaRow {
    QSpinBox* Deg = nullptr;
    QSpinBox* Min = nullptr;
    QSpinBox* Sec = nullptr;
    QLineEdit* Edit = nullptr;
    QLineEdit* Hemi = nullptr;
    QToolButton* SpinButton = nullptr;
    QLabel* Label = nullptr;
};

// One layer row: colour panel, style panel (or none), display box.
struct TLayerRow {
    TColourPanel* Colour = nullptr;
    TStylePanel* Style = nullptr;
    QCheckBox* Display = nullptr;
    QLabel* Label = nullptr;
};

class TSelectFrm : public QDialog {
    Q_OBJECT
public:
    // Builds the pages and runs FormCreate, which fills them from CurrentChart.
    explicit TSelectFrm(QWidget* owner = nullptr);
    ~TSelectFrm() override;

    // ---- creation and end (OK, Cancel, close) ----
    void FormCreate(QObject* Sender);
    void OKBtnClick(QObject* Sender);
    void CancelBtnClick(QObject* Sender);
    // Runs at every end of the dialog: enables the main window and frees the form
    // (deleteLater, so the creator may still read the controls right after exec).
    void FormClose(QObject* Sender);
    void FormDestroy(QObject* Sender);

    // ---- filling and page handlers ----
    void FillCoastlineOptions();
    void FillDepthList();
    void SetArea(double North, double South, double West, double East);
    void SetStylePanelColours();
    void RefreshDisplayOptions();
    void DrawLineSample(TStylePanel* Panel, const tLineObj& Layer);
    void rbProjClick(QObject* Sender);
    void rgIceClick(QObject* Sender);
    void rgDisplayRangeClick(QObject* Sender);
    void rgGraticuleFormatClick(QObject* Sender);
    void rgGridSpacingClick(QObject* Sender);
    void rgSeriesClick(QObject* Sender);
    void rgCoastClick(QObject* Sender);
    void rgSourceClick(QObject* Sender);
    void rgColourClick(QObject* Sender);
    void rgDepthRangeClick(QObject* Sender);
    void rgStyleClick(QObject* Sender);
    void rbDiscreteClick(QObject* Sender);
    void rbContinuousClick(QObject* Sender);
    void seDiscreteExit(QObject* Sender);
    void lbDepthClick(QObject* Sender);
    void cbChartNumberChange(QObject* Sender);
    void PageControl1Change(QObject* Sender);

    // ---- palette previews ----
    // Redraws both previews for the chosen scheme (hourglass meanwhile).
    void DrawPalettes();
    void DrawGlobalPalette(uint8_t Hue);
    void DrawLocalPalette(uint8_t Hue);
    void DrawGlobalRainbowPalette();
    void DrawLocalRainbowPalette();
    void DrawNoAreaText();
    void ClearLocalPalette();

    // ---- layer colour and style pickers (frmSelectPickers.cpp) ----
    // Connects every colour panel and style panel of the layer rows to its picker.
    void ConnectPickers();
    // ColorDialog1 on the colour (solid colours); OK stores it; the samples are
    // drawn again in any case.
    void PickColour(uint32_t& Colour);
    // The line-style picker on the style; OK stores it and draws the row's sample
    // in the colour of `ColourPanel`.
    void PickLineStyle(uint8_t& Style, TStylePanel* Panel, TColourPanel* ColourPanel);
    // The symbol picker on the symbol; OK stores it and draws the samples again.
    void PickSymbol(uint8_t& Symbol, TStylePanel* Panel);
    // ColorDialog1 (any colour) on the colour; OK stores it and shows it on `Panel`.
    bool PickDirectColour(uint32_t& Colour, TColourPanel* Panel);

    // ---- user-data page (frmSelectUserData.cpp) ----
    // Removes the row's data set at once; later data sets move up one row.
    void cbDeleteClick(QObject* Sender);
    void pBKColourClick(QObject* Sender);
    void cbUseColoursClick(QObject* Sender);

    // ---- area page ----
    // Reads and stores the typed area. False when the area was refused (a message
    // was shown and nothing stored).
    bool gbAreaExit(QObject* Sender);
    void DPanel1Click(QObject* Sender);
    void MPanel1Click(QObject* Sender);
    void SPanel1Click(QObject* Sender);
    void SpinEditChange(QObject* Sender);
    void WEdit1Exit(QObject* Sender);
    void EEdit1Exit(QObject* Sender);
    void ClearBtnClick(QObject* Sender);
    // "Select Area": the dialog hides and the area is picked on the overview map,
    // by the sheet outlines (rgSelect 0) or by a zoom box (1).
    void btnSelectClick(QObject* Sender);
    // The map of a pick has gone (with or without an area): the dialog runs again.
    void EndPickOnMap();
    // Set from "Select Area" until the pick's map has gone.
    bool PickingOnMap = false;

signals:
    void PickEnded();

public:
    void SpinButtonClick(QObject* Sender);
    // Key filter: a hemisphere edit takes only its row's two letters (a letter other
    // than the one shown toggles it) and treats the arrow keys as its spin button.
    // True when the key is consumed.
    bool Hemi1KeyPress(QObject* Sender, int Key, const QString& Text);

    // Another grid chosen by OK, opened: the main window makes it the grid once the
    // new map has loaded it.
    TGridChoice ChosenGrid;

    // The backup taken by FormCreate (Cancel copies it back).
    const tChartObj& BackupChart() const { return *FBackupChart; }

    // ---- controls (objectName = the member's name) ----
    QTabWidget* PageControl1 = nullptr;
    // Holds the page control where the dialog would be taller than its room; else none.
    QScrollArea* PageScroll = nullptr;
    QWidget* tsDataSource = nullptr;
    QWidget* tsArea = nullptr;
    QWidget* tsPalette = nullptr;
    QWidget* tsBathy = nullptr;
    QWidget* tsChart = nullptr;
    QWidget* tsSupplementaryData = nullptr;
    QWidget* tsGraticule = nullptr;
    QWidget* tsIce = nullptr;
    QTabWidget* PageControl2 = nullptr;

    TRadioGroup* rgSeries = nullptr;
    TRadioGroup* rgGrids = nullptr;
    TRadioGroup* rgCoast = nullptr;
    TRadioGroup* rgSource = nullptr;

    QComboBox* cbChartNumber = nullptr;
    TRadioGroup* rgSelect = nullptr;
    QPushButton* btnSelect = nullptr;
    QGroupBox* gbArea = nullptr;
    std::array<TAreaRow, 4> AreaRows{}; // N, S, W, E
    TCaptionPanel* DPanel1 = nullptr;
    TCaptionPanel* MPanel1 = nullptr;
    TCaptionPanel* SPanel1 = nullptr;
    QPushButton* ClearBtn = nullptr;
    QGroupBox* gbProjection = nullptr;
    std::array<QRadioButton*, 5> ProjectionButtons{}; // codes 1..5
    TSpinEdit* seCentre = nullptr;

    TRadioGroup* rgColour = nullptr;
    QPushButton* btnReverse = nullptr;
    TRadioGroup* rgDepthRange = nullptr;
    QRadioButton* rbDiscrete = nullptr;
    QRadioButton* rbContinuous = nullptr;
    QSpinBox* seDiscrete = nullptr;
    TImage* imgGlobal = nullptr;
    TImage* imgLocal = nullptr;
    QLabel* lblGlobal = nullptr;
    QLabel* lblLocal = nullptr;
    QLabel* lblGlobalDepths = nullptr;
    QLabel* lblLocalDepths = nullptr;

    QWidget* pDepth = nullptr;
    QListWidget* lbDepth = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnInvert = nullptr;
    QPushButton* btn500s = nullptr;

    TRadioGroup* rgStyle = nullptr;
    TColourPanel* pBKColour = nullptr;
    QCheckBox* cbUseColours = nullptr;

    TRadioGroup* rgGraticuleFormat = nullptr;
    TRadioGroup* rgGridSpacing = nullptr;
    TRadioGroup* rgDisplayRange = nullptr;

    TRadioGroup* rgIce = nullptr;
    QGroupBox* gbIce = nullptr;
    std::array<TLayerRow, 16> IceRows{}; // [1..13] code rows, [14], [15] the group rows

    QWidget* pUserData = nullptr;
    QLabel* lblUserColour = nullptr;
    QLabel* lblUserStyle = nullptr;
    QLabel* lblUserDisplay = nullptr;
    QLabel* lblUserDelete = nullptr;

    std::array<QCheckBox*, 48> FeatureTypeBoxes{};

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

public slots:
    // Escape, the close box and Cancel all end here: the chart is restored.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    void BuildDataSourcePage();
    void BuildAreaPage();
    void BuildPalettePage();
    void BuildContoursPage();
    void BuildChartViewPage();
    void BuildSupplementaryPage();
    void BuildGraticulePage();
    void BuildIcePage();
    void ConnectHandlers();

    void FillGridFiles();
    void FillCentralMeridian();
    void FillDiscreteGradation();
    void FillUserData();
    void FillUserRow(int n);
    void ConnectUserDataRows();
    void LayOutButtonRow();
    // Every caption readable at the dialog's font (frmSelectPages.cpp).
    void LayOutAreaRows();

    // Area page helpers.
    bool DecimalMode() const;
    bool IsPolar() const;
    double RowValue(int Row) const;
    void ShowRow(int Row, double Value, char Letter);
    // Takes a decimal edit's value into its row's spins; false when it was refused.
    bool EditExit(int Row);
    // Runs EditExit on every decimal edit the user has typed into since it was last
    // taken, so that a format switch or the stored area starts from the typed value.
    // False when one was refused (its message and the focus are on the way).
    bool CommitTypedEdits();
    std::string EditRefusal(int Row) const;
    bool RefuseEdit(int Row);
    // The queued half of RefuseEdit: the message and the focus back in the edit.
    void ShowRefusal(int Row);
    // The chart name follows the stored area: the last sheet it shows, or none.
    void MatchChartName();
    void ShowLongitudeRows();
    void UpdateHemisphereButtons();
    int RowOf(QObject* Sender) const;

    // Samples and palette previews.
    void DrawSymbolSample(TStylePanel* Panel, const tLineObj& Layer);
    void DrawPalette(bool Global, bool Rainbow, uint8_t HueOrBands);
    int NoticeLineStep() const;


    std::unique_ptr<tChartObj> FBackupChart;
    // Set once OK or Cancel ends the dialog: the focus leaving the area group as
    // the dialog goes must not store the typed area again.
    bool ending_ = false;
    // Set while a refused edit gets its message and the focus back.
    bool refusing_ = false;
};

// The one chart-definition dialog while it exists, else nullptr.
extern TSelectFrm* SelectFrm;

} // namespace torva
