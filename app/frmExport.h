#pragma once
// The export dialog: the vector panel (format, structure, output name) when the main
// window's "ExportVector" is checked, the grid panel (format, layout, coordinates,
// output name) when "ExportGrid" is. Creating it creates ExportObj from the settings
// store; every close writes ExportObj back; OK copies the controls into it first.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace torva {

class TRadioGroup;

class TExportFrm : public QDialog {
    Q_OBJECT
public:
    // FormCreate runs here.
    explicit TExportFrm(QWidget* Owner = nullptr);

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnBrowse = nullptr;

    QFrame* pGrid = nullptr;
    QLabel* lblOutputGridFilename = nullptr;
    QLineEdit* editGFile = nullptr;
    TRadioGroup* rgGridFormat = nullptr;
    QGroupBox* gbFileFormat = nullptr;
    QRadioButton* rbLine = nullptr;
    QRadioButton* rbRow = nullptr;
    TRadioGroup* rgDataFormat = nullptr;
    QFrame* pLonLat = nullptr;
    TRadioGroup* rgDMSFormat = nullptr;
    TRadioGroup* rgLongitude = nullptr;
    QGroupBox* gbDecimals = nullptr;
    QSpinBox* seDegrees = nullptr;
    QSpinBox* seMinutes = nullptr;
    QSpinBox* seSeconds = nullptr;
    TRadioGroup* rgLatitude = nullptr;
    QLabel* lblSpacing = nullptr;
    QComboBox* cbSpacing = nullptr;

    QFrame* pVector = nullptr;
    QLabel* lblOutputVectorFilename = nullptr;
    QLineEdit* editVFile = nullptr;
    QGroupBox* gbStructure = nullptr;
    QCheckBox* cbOrdered = nullptr;
    QCheckBox* cbContiguous = nullptr;
    TRadioGroup* rgVectorFormat = nullptr;
    QCheckBox* cbClosed = nullptr;

    // Whether a panel is shown (set at creation from the main window's marks).
    bool VectorShown() const;
    bool GridShown() const;

    // Event handlers.
    void FormClose();
    void btnOKClick();
    void btnBrowseClick();
    void cbOrderedClick();
    void cbContiguousClick();
    void rbLineClick();
    void rbRowClick();
    void rgGridFormatClick();
    void rgVectorFormatClick();

    // Runs the dialog modally; tests replace it to answer without a window.
    static std::function<int(TExportFrm&)> ShowModal;

protected:
    void done(int Result) override;

private:
    void BuildVectorPanel();
    void BuildGridPanel();
    void FormCreate();
    void FillVector();
    void FillGrid();
    void LayOutVector(bool withClosed);
    void LayOutButtons(QFrame* panel);
    bool closed_ = false;
};

} // namespace torva
