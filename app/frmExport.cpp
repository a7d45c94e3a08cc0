/*
 * Lets the user set how vector or grid data are exported. The checked menu items ExportVector and
 * ExportGrid decide which panel is shown. FormCreate reads the stored settings into a fresh
 * ExportObj and fills the controls from it; the click handlers for the choices change controls,
 * and btnOKClick copies the controls into ExportObj. Ok and Cancel both end in done, which has
 * ExportObj written back through RegObj and queues the form's deletion. The layout is worked out
 * by hand: a format change resizes the panel, then LayOutButtons moves Ok and Cancel and refits
 * the window.
 */
#include "app/frmExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <charconv>
#include <optional>

#include "app/DialogControls.h"
#include "app/FitToFont.h"
#include "app/ZBX.h"
#include "core/uExportSettings.h"
#include "core/uRegistry.h"
#include "data/uVirtualGrid.h"
#include "platform/CommonDialogs.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/ScreenPlace.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"
#include "platform/WholeNumberKeys.h"

namespace torva {

// Held in a variable so that a caller can put in another way of running the form than exec.
std::function<int(TExportFrm&)> TExportFrm::ShowModal = [](TExportFrm& Form) { return Form.exec(); };

namespace {

constexpr int Margin = 16;
// Indexed by the vector format number, in the order of rgVectorFormat's entries.
const char* const VectorExtensions[3] = {".asc", ".dxf", ".shp"};

// Whether the text ends with Ending in any letter case.
bool EndsWithUpper(const std::string& text, const char* ending)
{
    return ToQString(text).endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

// The three endings are four characters long, the count that callers cut off on a match.
bool HasVectorExtension(const std::string& text)
{
    return EndsWithUpper(text, ".ASC") || EndsWithUpper(text, ".DXF") || EndsWithUpper(text, ".SHP");
}

// Returns the widget in its own type, so one statement can create, name and store it.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// The leading number of a text up to its first blank; nothing when there is none.
std::optional<int> LeadingNumber(const std::string& text)
{
    const std::string head = text.substr(0, text.find(' '));
    int value = 0;
    const auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), value);
    // The number has to fill the head completely: "15 Minutes" gives 15, while "15x Minutes" or a
    // file name beginning with a letter gives nothing.
    if (ec != std::errc() || end != head.data() + head.size() || head.empty()) return std::nullopt;
    return value;
}

} // namespace

TExportFrm::TExportFrm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("ExportFrm");
    setWindowTitle(" : Export Data Dialog");
    BuildVectorPanel();
    BuildGridPanel();
    btnBrowse = Named(new QPushButton("Browse", this), "btnBrowse");
    btnBrowse->resize(75, 25);
    btnOK = Named(new QPushButton("&Ok", this), "btnOK");
    btnOK->setDefault(true);
    btnOK->resize(75, 25);
    btnCancel = Named(new QPushButton("&Cancel", this), "btnCancel");
    btnCancel->resize(75, 25);

    // btnOKClick runs before accept, because accept leads to done, which writes ExportObj. An
    // exception in btnOKClick skips accept, and the dialog stays open.
    connect(btnOK, &QPushButton::clicked, this, Reported([this] {
        btnOKClick();
        accept();
    }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowse, &QPushButton::clicked, this, Reported([this] { btnBrowseClick(); }));
    connect(cbOrdered, &QCheckBox::clicked, this, Reported([this] { cbOrderedClick(); }));
    connect(cbContiguous, &QCheckBox::clicked, this, Reported([this] { cbContiguousClick(); }));
    connect(cbClosed, &QCheckBox::clicked, this, Reported([this] { cbContiguousClick(); }));
    connect(rbLine, &QRadioButton::clicked, this, Reported([this] { rbLineClick(); }));
    connect(rbRow, &QRadioButton::clicked, this, Reported([this] { rbRowClick(); }));
    FormCreate();
    // The format handlers are attached after FormCreate, so they are not in place while the stored
    // values are filled in; FillGrid calls rgGridFormatClick itself when the controls are ready.
    rgGridFormat->OnClick = [this](QObject*) { rgGridFormatClick(); };
    rgVectorFormat->OnClick = [this](QObject*) { rgVectorFormatClick(); };
}

// The measures here are starting values: FitToFont may change them, and LayOutVector later sets
// the panel's height and the place of cbClosed.
void TExportFrm::BuildVectorPanel()
{
    pVector = Named(new QFrame(this), "pVector");
    pVector->setFrameShape(QFrame::StyledPanel);
    rgVectorFormat = Named(new TRadioGroup(" Format ", pVector), "rgVectorFormat");
    rgVectorFormat->SetItems({"ASCII", "DXF", "ShapeFile"});
    rgVectorFormat->setGeometry(Margin, Margin, 150, 110);
    gbStructure = Named(new QGroupBox(" Structure ", pVector), "gbStructure");
    gbStructure->setGeometry(182, Margin, 150, 110);
    cbOrdered = Named(new QCheckBox("Ordered", gbStructure), "cbOrdered");
    cbOrdered->setGeometry(12, 28, 120, 22);
    cbContiguous = Named(new QCheckBox("Contiguous", gbStructure), "cbContiguous");
    cbContiguous->setGeometry(12, 58, 120, 22);
    cbOrdered->setChecked(true);
    cbContiguous->setChecked(true);
    lblOutputVectorFilename = Named(new QLabel("Output Filename :", pVector), "lblOutputVectorFilename");
    lblOutputVectorFilename->setGeometry(Margin, 142, 316, 18);
    editVFile = Named(new QLineEdit(pVector), "editVFile");
    editVFile->setGeometry(Margin, 162, 316, 24);
    cbClosed = Named(new QCheckBox("Output closed polygons", pVector), "cbClosed");
    cbClosed->resize(200, 22);
    pVector->setGeometry(Margin, Margin, 348, 200);
}

void TExportFrm::BuildGridPanel()
{
    pGrid = Named(new QFrame(this), "pGrid");
    pGrid->setFrameShape(QFrame::StyledPanel);
    rgGridFormat = Named(new TRadioGroup(" Format ", pGrid), "rgGridFormat");
    rgGridFormat->SetItems({"ASCII - Longitude Latitude Depth", "ASCII - Depth only",
                            "ASCII - for conversion to ESRI raster format", "netCDF - GMT (2 byte Integers)"});
    rgGridFormat->setGeometry(Margin, Margin, 300, 140);
    rgGridFormat->SetItemIndex(0);
    lblOutputGridFilename = Named(new QLabel("Output Filename :", pGrid), "lblOutputGridFilename");
    lblOutputGridFilename->setGeometry(Margin, 172, 300, 18);
    editGFile = Named(new QLineEdit(pGrid), "editGFile");
    editGFile->setGeometry(Margin, 192, 300, 24);

    // First column plus margins: 300 + 2 * 16 = 332, where both right-hand groups start. They can
    // share the place because rgGridFormatClick shows at most one of them.
    const int right = rgGridFormat->width() + 2 * Margin;
    gbFileFormat = Named(new QGroupBox(" File Format ", pGrid), "gbFileFormat");
    gbFileFormat->setGeometry(right, Margin, 260, 200);
    rbLine = Named(new QRadioButton("One data point per line", gbFileFormat), "rbLine");
    rbLine->setGeometry(12, 24, 230, 22);
    rbRow = Named(new QRadioButton("One row of data per line", gbFileFormat), "rbRow");
    rbRow->setGeometry(12, 50, 230, 22);
    rbLine->setChecked(true);
    rgDataFormat = Named(new TRadioGroup(" Data Format ", gbFileFormat), "rgDataFormat");
    rgDataFormat->SetItems({"Comma separated", "Space separated", "Fixed width format"});
    rgDataFormat->setGeometry(12, 80, 236, 110);
    rgDataFormat->SetItemIndex(0);
    // One point per line, the initial choice, needs no separator; choosing rbRow enables the
    // group.
    rgDataFormat->setEnabled(false);
    gbFileFormat->hide();

    pLonLat = Named(new QFrame(pGrid), "pLonLat");
    pLonLat->setGeometry(right, Margin, 560, 330);
    rgDMSFormat = Named(new TRadioGroup(" Longitude - Latitude Format ", pLonLat), "rgDMSFormat");
    rgDMSFormat->SetItems({"Decimal Degrees", "Degrees, Decimal Minutes", "Degrees, Minutes, Decimal Seconds"});
    rgDMSFormat->setGeometry(0, 0, 272, 110);
    rgDMSFormat->SetItemIndex(0);
    rgLongitude = Named(new TRadioGroup(" Longitude Range ", pLonLat), "rgLongitude");
    rgLongitude->SetItems({"0..360 degrees", "-180..0..180 degrees", "180..0..180 degrees (W,E)"});
    rgLongitude->setGeometry(288, 0, 272, 110);
    rgLongitude->SetItemIndex(0);
    gbDecimals = Named(new QGroupBox(" Decimal Places ", pLonLat), "gbDecimals");
    gbDecimals->setGeometry(0, 126, 272, 120);
    const char* const labels[3] = {"Degrees", "Minutes", "Seconds"};
    const int maxima[3] = {10, 8, 6};
    const int initial[3] = {4, 2, 0};
    // Pointers to the members let one loop build the three fields; the index links label, limit,
    // start value and name.
    QSpinBox** edits[3] = {&seDegrees, &seMinutes, &seSeconds};
    const char* const names[3] = {"seDegrees", "seMinutes", "seSeconds"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(labels[i], gbDecimals);
        label->setGeometry(12, 26 + 30 * i, 100, 22);
        *edits[i] = Named(new QSpinBox(gbDecimals), names[i]);
        (*edits[i])->setGeometry(120, 24 + 30 * i, 60, 24);
        (*edits[i])->setRange(0, maxima[i]);
        (*edits[i])->setValue(initial[i]);
        // The lambda copies the widget pointer and the name, since the local arrays are gone if it
        // runs later; the limits are read from the spin box at the time of the call.
        new TWholeNumberKeys(**edits[i], [spin = *edits[i], name = std::string(labels[i]) + " decimal places"] {
            return TWholeNumberField{name, spin->minimum(), spin->maximum()};
        });
    }
    rgLatitude = Named(new TRadioGroup(" Latitude Range ", pLonLat), "rgLatitude");
    rgLatitude->SetItems({"90..0..-90 degrees", "90..0..90 degrees (N,S)"});
    rgLatitude->setGeometry(288, 126, 272, 90);
    rgLatitude->SetItemIndex(1);
    lblSpacing = Named(new QLabel("Data spacing: ", pLonLat), "lblSpacing");
    lblSpacing->setGeometry(0, 262, 100, 22);
    lblSpacing->hide();
    cbSpacing = Named(new QComboBox(pLonLat), "cbSpacing");
    cbSpacing->setEditable(true);
    cbSpacing->addItems({"1 Minute", "2 Minutes", "5 Minutes", "15 Minutes", "30 Minutes"});
    cbSpacing->setGeometry(110, 260, 160, 24);
    cbSpacing->hide();
    pGrid->setGeometry(Margin, Margin, right + pLonLat->width() + Margin, 362);
}

// isHidden tells whether the panel itself was hidden, whereas isVisible would also be false while
// the dialog has not been shown yet.
bool TExportFrm::VectorShown() const
{
    return !pVector->isHidden();
}

bool TExportFrm::GridShown() const
{
    return !pGrid->isHidden();
}

void TExportFrm::FormCreate()
{
    setFont(MainFrmGeometry().Font());
    setWindowTitle(QString::fromUtf8(ApplicationTitle) + windowTitle());
    // Room for every caption at this font; the grid panel's right-hand groups stand
    // 32 pixels right of the format group.
    FitToFont(*this);
    for (QWidget* group : {static_cast<QWidget*>(gbFileFormat), static_cast<QWidget*>(pLonLat)})
        group->move(rgGridFormat->width() + 2 * Margin, group->y());
    // ExportObj is shared and stays in place when this form closes, so the object of an earlier
    // run is freed here; delete accepts null.
    delete ExportObj;
    ExportObj = new tExport;
    RegObj->ReadExport(*ExportObj);

    const bool vector = MenuItems().Checked("ExportVector");
    const bool grid = MenuItems().Checked("ExportGrid");
    pVector->setHidden(!vector);
    pGrid->setHidden(!grid);
    // Browse belongs to the dialog, not to a panel, and has to lie above whichever panel is shown.
    btnBrowse->raise();
    if (vector) FillVector();
    if (grid) FillGrid();

    // The grid's file name is the fallback text. 60 points per degree are one per minute and 120
    // are one per half minute, so these two replace it with a spacing.
    if (grid && GlobalGrid != nullptr) cbSpacing->setEditText(ToQString(GlobalGrid->GetFileName()));
    if (GlobalGrid != nullptr) {
        if (GlobalGrid->PointsPerDegree == 60) cbSpacing->setEditText("1 Minute");
        if (GlobalGrid->PointsPerDegree == 120) cbSpacing->setEditText("30 Seconds");
    }
    CentreOnScreen(*this);
}

void TExportFrm::FillVector()
{
    tExport& settings = *ExportObj;
    rgVectorFormat->SetItemIndex(settings.VectorFormat);
    cbClosed->setVisible(settings.VectorFormat == 1);
    cbOrdered->setChecked(settings.Ordered);
    // cbContiguous is enabled or disabled before it is checked, because the next line asks
    // isEnabled: a stored Contiguous without Ordered comes up unchecked.
    cbContiguous->setEnabled(settings.Ordered);
    cbContiguous->setChecked(settings.Contiguous && cbContiguous->isEnabled());
    cbClosed->setChecked(settings.Closed);
    // The remainder keeps the index inside the three extensions even for a stored number above 2.
    editVFile->setText(ToQString(settings.GetFileName() + VectorExtensions[settings.VectorFormat % 3]));
    LayOutVector(settings.VectorFormat == 1);
}

void TExportFrm::FillGrid()
{
    tExport& settings = *ExportObj;
    editGFile->setText(ToQString(settings.GetGridFileName()));
    // Maps one stored code onto several controls; btnOKClick does the reverse, so a new format
    // needs a change in both places.
    const uint8_t code = settings.GridFormat;
    if (code == GridFormatXYZ) {
        rgGridFormat->SetItemIndex(0);
    } else if (code == GridFormatOnePerLine) {
        rgGridFormat->SetItemIndex(1);
        rbLine->setChecked(true);
    } else if (code <= GridFormatFixedRows) {
        rgGridFormat->SetItemIndex(1);
        rbRow->setChecked(true);
        rgDataFormat->setEnabled(true);
        // The row codes follow each other in the order of rgDataFormat's entries, so the distance
        // from the first is the entry's index.
        rgDataFormat->SetItemIndex(code - GridFormatCommaRows);
    } else if (code == GridFormatESRI) {
        // The file-format group is hidden for this format; these values preset what appears if the
        // user turns to "ASCII - Depth only".
        rgGridFormat->SetItemIndex(2);
        rbRow->setChecked(true);
        rgDataFormat->setEnabled(true);
        rgDataFormat->SetItemIndex(1);
    } else {
        rgGridFormat->SetItemIndex(3);
    }
    // Placement of the browse button under the grid name.
    const QRect edit = editGFile->geometry().translated(pGrid->pos());
    // The button has to be placed before rgGridFormatClick runs, which derives the panel's height
    // from it for the formats other than the first.
    btnBrowse->move(edit.right() + 1 - btnBrowse->width(), edit.bottom() + 1 + Margin);
    rgGridFormatClick();
    rgDMSFormat->SetItemIndex(settings.DMSFormat);
    rgLongitude->SetItemIndex(settings.LongitudeRange);
    rgLatitude->SetItemIndex(settings.LatitudeRange);
    seDegrees->setValue(settings.DegreeDecimals);
    seMinutes->setValue(settings.MinuteDecimals);
    seSeconds->setValue(settings.SecondDecimals);
}

// Stacks the vector panel from the file name downwards. At the built sizes the edit ends at 186,
// Browse starts at 202, and the height is 202 + 25 + 16 = 243; with the closed-polygons box it is
// 243 + 22 + 16 = 281.
void TExportFrm::LayOutVector(bool withClosed)
{
    const QRect edit = editVFile->geometry();
    const int browseTop = edit.bottom() + 1 + Margin;
    // Browse is placed in dialog coordinates, so the panel's position is added.
    btnBrowse->move(pVector->x() + pVector->width() - Margin - btnBrowse->width(), pVector->y() + browseTop);
    int height = browseTop + btnBrowse->height() + Margin;
    cbClosed->move(Margin, height);
    if (withClosed) height += cbClosed->height() + Margin;
    pVector->resize(pVector->width(), height);
    LayOutButtons(pVector);
}

// Has to run after the panel has its final size, since the buttons and the window are measured
// from its edges.
void TExportFrm::LayOutButtons(QFrame* panel)
{
    const int top = panel->geometry().bottom() + 1 + Margin;
    btnOK->move(Margin, top);
    btnCancel->move(btnOK->geometry().right() + 1 + Margin, top);
    setFixedSize(panel->geometry().right() + 1 + Margin, btnOK->geometry().bottom() + 1 + Margin);
}

void TExportFrm::rgGridFormatClick()
{
    std::string name = FromQString(editGFile->text());
    // The old ending is cut before the new one is added, so "depth.asc" becomes "depth.nc" for
    // netCDF; another ending is kept, and "depth.txt" becomes "depth.txt.nc".
    if (EndsWithUpper(name, ".NC")) name.resize(name.size() - 3);
    if (EndsWithUpper(name, ".ASC")) name.resize(name.size() - 4);

    const int item = rgGridFormat->ItemIndex();
    const int left = rgGridFormat->width() + 2 * Margin;
    gbFileFormat->setVisible(item == 1);
    pLonLat->setVisible(item == 0);
    const int browseBottom = btnBrowse->geometry().bottom() + 1 - pGrid->y();
    if (item == 0)
        pGrid->resize(left + pLonLat->width() + Margin, pLonLat->geometry().bottom() + 1 + Margin);
    else if (item == 1)
        pGrid->resize(left + gbFileFormat->width() + Margin, browseBottom + Margin);
    else
        pGrid->resize(left, browseBottom + Margin);
    name += item == 3 ? ".nc" : ".asc";
    editGFile->setText(ToQString(name));
    LayOutButtons(pGrid);
}

void TExportFrm::rgVectorFormatClick()
{
    const int item = rgVectorFormat->ItemIndex();
    // The panel makes room for "Output closed polygons" whenever it shows.
    cbClosed->setVisible(item == 1);
    LayOutVector(item == 1);
    std::string name = FromQString(editVFile->text());
    if (HasVectorExtension(name)) name.resize(name.size() - 4);
    // Without a choice, when the index is below 0, the name is left without an ending.
    if (item >= 0 && item < 3) name += VectorExtensions[item];
    editVFile->setText(ToQString(name));
}

void TExportFrm::cbOrderedClick()
{
    // Contiguous requires Ordered: clearing Ordered clears and disables Contiguous, and
    // cbContiguousClick sets Ordered the other way round. setChecked emits no clicked signal, so
    // the two handlers do not set each other off.
    if (!cbOrdered->isChecked() && cbContiguous->isChecked()) cbContiguous->setChecked(false);
    cbContiguous->setEnabled(cbOrdered->isChecked());
}

void TExportFrm::cbContiguousClick()
{
    if (cbContiguous->isChecked()) cbOrdered->setChecked(true);
}

void TExportFrm::rbLineClick()
{
    rgDataFormat->setEnabled(false);
}

void TExportFrm::rbRowClick()
{
    rgDataFormat->setEnabled(true);
}

void TExportFrm::btnOKClick()
{
    tExport& settings = *ExportObj;
    if (VectorShown()) {
        std::string name = FromQString(editVFile->text());
        // A name that consists of the ending alone is kept, so cutting cannot leave an empty name.
        if (name.size() > 4 && HasVectorExtension(name)) name.resize(name.size() - 4);
        settings.VectorFileName = name;
        settings.Ordered = cbOrdered->isChecked();
        settings.Contiguous = cbContiguous->isChecked();
        settings.Closed = cbClosed->isChecked();
        // A group without a choice, with a negative index, is stored as its first entry.
        settings.VectorFormat = static_cast<uint8_t>(std::max(0, rgVectorFormat->ItemIndex()));
    }
    if (GridShown()) {
        std::string name = FromQString(editGFile->text());
        if (name.size() > 3) {
            if (EndsWithUpper(name, ".NC"))
                name.resize(name.size() - 3);
            else if (name.size() > 4 && EndsWithUpper(name, ".ASC"))
                name.resize(name.size() - 4);
        }
        settings.GridFileName = name;
        switch (rgGridFormat->ItemIndex()) {
        case 1:
            // For rows the separator's index is added to the first row code: "Space separated",
            // index 1, gives GridFormatCommaRows + 1.
            settings.GridFormat = rbLine->isChecked()
                                      ? static_cast<uint8_t>(GridFormatOnePerLine)
                                      : static_cast<uint8_t>(GridFormatCommaRows + std::max(0, rgDataFormat->ItemIndex()));
            break;
        case 2: settings.GridFormat = GridFormatESRI; break;
        case 3: settings.GridFormat = GridFormatNetCDF; break;
        default: settings.GridFormat = GridFormatXYZ; break;
        }
        // A spacing text without a leading number (a grid of neither spacing) stores
        // no spacing instead of stopping the dialog half-way.
        settings.GridSpacing = static_cast<uint8_t>(LeadingNumber(FromQString(cbSpacing->currentText())).value_or(0));
        settings.DMSFormat = static_cast<uint8_t>(std::max(0, rgDMSFormat->ItemIndex()));
        settings.LongitudeRange = static_cast<uint8_t>(std::max(0, rgLongitude->ItemIndex()));
        settings.LatitudeRange = static_cast<uint8_t>(std::max(0, rgLatitude->ItemIndex()));
        settings.DegreeDecimals = static_cast<uint8_t>(seDegrees->value());
        settings.MinuteDecimals = static_cast<uint8_t>(seMinutes->value());
        settings.SecondDecimals = static_cast<uint8_t>(seSeconds->value());
    }
}

void TExportFrm::btnBrowseClick()
{
    // The save dialog is not this form's own object, so title, name and filter are set before it
    // runs.
    TSaveDialog& dialog = MainDialogs().SaveDialog1;
    dialog.Title = "Export Data";
    if (VectorShown()) {
        static const char* const filters[3] = {
            "ASCII(*.asc)|*.ASC|DXF(*.dxf)|*.DXF|ShapeFile(*.shp)|*.SHP|All files|*.*",
            "DXF(*.dxf)|*.DXF|ShapeFile(*.shp)|*.shp|ASCII(*.asc)|*.ASC|All files|*.*",
            "ShapeFile(*.shp)|*.shp|ASCII(*.asc)|*.ASC|DXF(*.dxf)|*.DXF|All files|*.*"};
        dialog.FileName = FromQString(editVFile->text());
        // Each filter list begins with the chosen format; the clamp turns a missing choice into
        // the first.
        dialog.Filter = filters[std::clamp(rgVectorFormat->ItemIndex(), 0, 2)];
        if (dialog.Execute()) editVFile->setText(ToQString(dialog.FileName));
    }
    if (GridShown()) {
        dialog.FileName = FromQString(editGFile->text());
        dialog.Filter = rgGridFormat->ItemIndex() == 3 ? "netCDF(*.nc)|*.NC|ASCII(*.asc)|*.ASC|All files|*.*"
                                                       : "ASCII(*.asc)|*.ASC|netCDF(*.nc)|*.NC|All files|*.*";
        if (dialog.Execute()) editGFile->setText(ToQString(dialog.FileName));
    }
}

void TExportFrm::done(int Result)
{
    // Guards against a second call, since FormClose writes the settings and queues the deletion
    // and should do so once per form.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(Result);
}

void TExportFrm::FormClose()
{
    // This also runs on Cancel; ExportObj then still holds what FormCreate read, unless btnOKClick
    // has run before.
    if (ExportObj != nullptr && RegObj != nullptr) RegObj->WriteExport(*ExportObj);
    // deleteLater is used rather than delete because done goes on to QDialog::done with this
    // object. The form therefore has to be created with new.
    deleteLater();
}

} // namespace torva
