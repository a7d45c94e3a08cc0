// The chart-definition dialog's area page: the four bounds as spins, decimal edits
// and hemisphere letters, the display-format panels, the projection buttons and the
// longitude display range.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <cmath>

#include "app/DialogControls.h"
#include "app/frmSelect.h"
#include "app/frmSelectLayers.h"
#include "app/MainForm.h"
#include "mapview/frmMap.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "mapview/frmProfile.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

namespace {

// Keys the dialog itself handles (focus moves, default and cancel buttons).
bool DialogKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
           key == Qt::Key_Enter || key == Qt::Key_Escape;
}

enum { kNorth = 0, kSouth = 1, kWest = 2, kEast = 3 };

QString Letter(int id)
{
    return ToQString(LoadStr(id));
}

QString EditText(double value)
{
    return ToQString(FormatFixed(value, 8, 5));
}

double SpinDegrees(const TAreaRow& row)
{
    return row.Deg->value() + row.Min->value() / 60.0 + row.Sec->value() / 3600.0;
}

double SpinMinutes(const TAreaRow& row)
{
    return row.Min->value() + row.Sec->value() / 60.0;
}

// Every row's decimal edit as a magnitude, all converted before anything changes.
std::array<double, 4> EditValues(const std::array<TAreaRow, 4>& rows)
{
    std::array<double, 4> values{};
    for (size_t r = 0; r < 4; ++r)
        values[r] = std::abs(StrToFloat(FromQString(rows[r].Edit->text())));
    return values;
}

// Whole and decimal parts of a number of minutes into the minute and second spins;
// 60 seconds carry into the minutes and 60 minutes into the degrees.
void SetMinutes(TAreaRow& row, double minutes)
{
    int min = int(minutes);
    int sec = int(std::nearbyint((minutes - min) * 60));
    if (sec == 60) {
        sec = 0;
        ++min;
    }
    if (min == 60) {
        min = 0;
        row.Deg->setValue(row.Deg->value() + 1);
    }
    row.Min->setValue(min);
    row.Sec->setValue(sec);
}

// A number of seconds, rounded, into the second spin; 60 carries into the minutes.
void SetSeconds(TAreaRow& row, double seconds)
{
    const int sec = int(std::nearbyint(seconds));
    if (sec == 60) {
        SetMinutes(row, row.Min->value() + 1);
        return;
    }
    row.Sec->setValue(sec);
}

// Whether the area shows the sheet: the same latitudes, and the same longitudes east
// of the same western meridian, to the fields' precision of a second. A sheet across
// the 180th meridian ends east of 180; the stored area ends west of it.
bool ShowsSheet(const tAreaDefObj& Area, const TSelectSheet& Sheet)
{
    constexpr double halfSecond = 0.5 / 3600;
    const auto near = [](double a, double b) { return std::abs(a - b) < halfSecond; };
    const auto width = [](double west, double east) { return east < west ? east - west + 360 : east - west; };
    const double turn = std::remainder(Area.GetWest() - Sheet.West, 360.0);
    return near(Area.GetNorth(), Sheet.North) && near(Area.GetSouth(), Sheet.South) && near(turn, 0) &&
           near(width(Area.GetWest(), Area.GetEast()), width(Sheet.West, Sheet.East));
}

} // namespace

bool TSelectFrm::DecimalMode() const
{
    return DPanel1->Caption() == "Decimal Degrees";
}

bool TSelectFrm::IsPolar() const
{
    return CurrentChart->Projection == 3;
}

int TSelectFrm::RowOf(QObject* Sender) const
{
    for (int r = 0; r < 4; ++r) {
        const TAreaRow& row = AreaRows[size_t(r)];
        for (QObject* control : {static_cast<QObject*>(row.Deg), static_cast<QObject*>(row.Min),
                                 static_cast<QObject*>(row.Sec), static_cast<QObject*>(row.Edit),
                                 static_cast<QObject*>(row.Hemi), static_cast<QObject*>(row.SpinButton)})
            if (control == Sender)
                return r;
    }
    return -1;
}

double TSelectFrm::RowValue(int Row) const
{
    const TAreaRow& row = AreaRows[size_t(Row)];
    return DecimalMode() ? StrToFloat(FromQString(row.Edit->text())) : SpinDegrees(row);
}

// Shows an unsigned magnitude and its letter in a row's spins, then rewrites the
// row's decimal edit.
void TSelectFrm::ShowRow(int Row, double Value, char LetterChar)
{
    TAreaRow& row = AreaRows[size_t(Row)];
    uint16_t deg = 0, min = 0, sec = 0;
    DecimalToDMS(Value, deg, min, sec);
    {
        const QSignalBlocker b1(row.Deg), b2(row.Min), b3(row.Sec), b4(row.Hemi);
        row.Deg->setValue(deg);
        row.Min->setValue(min);
        row.Sec->setValue(sec);
        row.Hemi->setText(QString(QChar::fromLatin1(LetterChar)));
    }
    SpinEditChange(row.Deg);
}

void TSelectFrm::SetArea(double North, double South, double West, double East)
{
    tAreaDefObj& area = *CurrentChart->Area;
    if (area.GetNorth() != North || area.GetSouth() != South || area.GetWest() != West ||
        area.GetEast() != East) {
        area.SetSouth(South);
        area.SetNorth(North);
        area.SetWest(West);
        area.SetEast(East);
        FillDepthList();
    }

    // Latitudes: nudged away from zero so that DecimalToDMS does not fall short.
    for (auto [row, value] : {std::pair{int(kNorth), North}, std::pair{int(kSouth), South}}) {
        double v = value > 0 ? value + 1e-7 : value < 0 ? value - 1e-7 : value;
        char letter = 'N';
        if (v <= 0) {
            letter = 'S';
            v = -v;
        }
        ShowRow(row, v, letter);
    }
    const bool range360 = CurrentChart->GraticuleEast != 0;
    for (auto [row, value] : {std::pair{int(kWest), West}, std::pair{int(kEast), East}}) {
        double v = value;
        char letter = 'E';
        if (range360) {
            if (v < 0)
                v += 360;
        } else {
            if (v > 180)
                v -= 360;
            if (v < 0) {
                v = -v;
                letter = 'W';
            }
        }
        ShowRow(row, v, letter);
    }

    area.SetSouth(South);
    area.SetNorth(North);
    area.SetWest(West);
    area.SetEast(East);
}

void TSelectFrm::SpinEditChange(QObject* Sender)
{
    const int r = RowOf(Sender);
    if (r < 0)
        return;
    TAreaRow& row = AreaRows[size_t(r)];
    double value = SpinDegrees(row);
    if (!DecimalMode() && MPanel1->Caption() == "Decimal Minutes")
        value = row.Min->value() + row.Sec->value() / 60.0;
    else if (!DecimalMode() && SPanel1->Caption() == "Decimal Seconds")
        value = row.Sec->value();
    row.Edit->setText(EditText(value));
    MatchChartName();
}

void TSelectFrm::MatchChartName()
{
    const QSignalBlocker blocker(cbChartNumber);
    cbChartNumber->setCurrentIndex(0);
    const std::vector<TSelectSheet> sheets = SelectSheets();
    for (size_t i = 0; i < sheets.size(); ++i)
        if (ShowsSheet(*CurrentChart->Area, sheets[i]))
            cbChartNumber->setCurrentIndex(int(i + 1));
}

bool TSelectFrm::gbAreaExit(QObject*)
{
    if (!CommitTypedEdits())
        return false;
    double values[4];
    for (int r = 0; r < 4; ++r)
        values[r] = RowValue(r);
    double north = std::min(values[kNorth], 90.0);
    double south = std::min(values[kSouth], 90.0);
    double west = values[kWest];
    double east = values[kEast];
    const QString s = Letter(65241), w = Letter(65242);
    if (AreaRows[kNorth].Hemi->text() == s)
        north = -north;
    if (AreaRows[kSouth].Hemi->text() == s)
        south = -south;
    if (CurrentChart->GraticuleEast == 0) {
        if (AreaRows[kWest].Hemi->text() == w)
            west = -west;
        if (AreaRows[kEast].Hemi->text() == w)
            east = -east;
    }
    if (north == south)
        return true;
    if (north < south) {
        MessageDlg("Northern latitude < Southern latitude  (" + FloatToStr(north) + " < " +
                       FloatToStr(south) + ")",
                   TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    tAreaDefObj& area = *CurrentChart->Area;
    area.SetSouth(south);
    area.SetNorth(north);
    if (west == 180 && (east == -180 || east == 180)) {
        west = -180;
        east = 180;
    } else {
        if (west > 180)
            west -= 360;
        if (east > 180)
            east -= 360;
    }
    area.SetWest(west);
    area.SetEast(east);
    // A profile drawn on the old area no longer belongs to the chart.
    const tAreaDefObj& before = *FBackupChart->Area;
    if (area.GetNorth() != before.GetNorth() || area.GetSouth() != before.GetSouth() ||
        area.GetWest() != before.GetWest() || area.GetEast() != before.GetEast())
        CloseProfileWindow();
    MatchChartName();
    return true;
}

// Why a decimal edit's text cannot be taken, or empty when it can: a text that is
// no number, or a negative number outside the decimal-degree format.
std::string TSelectFrm::EditRefusal(int Row) const
{
    double value = 0;
    try {
        value = StrToFloat(FromQString(AreaRows[size_t(Row)].Edit->text()));
    } catch (const EConvertError& error) {
        return error.what();
    }
    return value < 0 && !DecimalMode() ? "Invalid negative value" : std::string();
}

// A refused edit gets one message, then the focus back with its text selected. Both
// wait for the focus change that left the edit to finish; a text put right meanwhile
// (Clear, a chosen sheet) needs no message, nor does one in a dialog that has ended.
bool TSelectFrm::RefuseEdit(int Row)
{
    if (EditRefusal(Row).empty())
        return false;
    if (refusing_)
        return true;
    refusing_ = true;
    QTimer::singleShot(0, this, Reported([this, Row] { ShowRefusal(Row); }));
    return true;
}

void TSelectFrm::ShowRefusal(int Row)
{
    const std::string reason = ending_ ? std::string() : EditRefusal(Row);
    if (reason.empty()) {
        refusing_ = false;
        return;
    }
    // The message's own event loop may end and free the dialog.
    const QPointer<TSelectFrm> alive(this);
    ShowMessage(reason);
    if (!alive)
        return;
    if (!ending_) {
        QLineEdit* edit = AreaRows[size_t(Row)].Edit;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    refusing_ = false;
}

bool TSelectFrm::EditExit(int Row)
{
    if (ending_)
        return true;
    if (RefuseEdit(Row))
        return false;
    TAreaRow& row = AreaRows[size_t(Row)];
    double value = StrToFloat(FromQString(row.Edit->text()));
    row.Edit->setModified(false);
    if (value < 0) {
        // Decimal degrees: the sign goes into the hemisphere letter.
        if (Row == kNorth || Row == kSouth) {
            value = -value;
            row.Hemi->setText(Letter(65241));
        } else if (CurrentChart->GraticuleEast != 0) {
            value += 360;
        } else {
            value = -value;
            row.Hemi->setText(Letter(65242));
        }
        row.Edit->setText(ToQString(FloatToStr(value)));
    }
    const QSignalBlocker b1(row.Deg), b2(row.Min), b3(row.Sec);
    if (DecimalMode()) {
        uint16_t deg = 0, min = 0, sec = 0;
        DecimalToDMS(value, deg, min, sec);
        row.Deg->setValue(deg);
        row.Min->setValue(min);
        row.Sec->setValue(sec);
    } else if (MPanel1->Caption() == "Decimal Minutes") {
        SetMinutes(row, value);
    } else if (SPanel1->Caption() == "Decimal Seconds") {
        SetSeconds(row, value);
    }
    return true;
}

bool TSelectFrm::CommitTypedEdits()
{
    for (int r = 0; r < 4; ++r)
        if (AreaRows[size_t(r)].Edit->isModified() && !EditExit(r))
            return false;
    return true;
}

void TSelectFrm::WEdit1Exit(QObject*)
{
    EditExit(kWest);
}

void TSelectFrm::EEdit1Exit(QObject*)
{
    EditExit(kEast);
}

void TSelectFrm::ClearBtnClick(QObject*)
{
    SetArea(0, 0, 0, 0);
}

void TSelectFrm::SpinButtonClick(QObject* Sender)
{
    const int r = Sender->property("Tag").toInt() - 1;
    if (r < 0 || r > 3)
        return;
    // A value typed into the row is taken first: the hemisphere's change rewrites the
    // edit from the row's spin values. A refused value keeps the hemisphere as it is.
    if (AreaRows[size_t(r)].Edit->isModified() && !EditExit(r))
        return;
    QLineEdit* hemi = AreaRows[size_t(r)].Hemi;
    if (r == kNorth || r == kSouth)
        hemi->setText(hemi->text() == Letter(65240) ? Letter(65241) : Letter(65240));
    else
        hemi->setText(hemi->text() == Letter(65242) ? Letter(65243) : Letter(65242));
}

bool TSelectFrm::Hemi1KeyPress(QObject* Sender, int Key, const QString& Text)
{
    const int r = RowOf(Sender);
    if (r < 0)
        return false;
    if (Key == Qt::Key_Left || Key == Qt::Key_Up || Key == Qt::Key_Right || Key == Qt::Key_Down) {
        SpinButtonClick(AreaRows[size_t(r)].SpinButton);
        return true;
    }
    // Editing keys (backspace, delete) would leave the letter empty: only the
    // dialog's own keys pass.
    if (DialogKey(Key))
        return false;
    const QString letters = r < 2 ? Letter(65240) + Letter(65241) : Letter(65242) + Letter(65243);
    const QString typed = Text.toUpper();
    if (typed.size() == 1 && letters.contains(typed) && typed != AreaRows[size_t(r)].Hemi->text())
        SpinButtonClick(AreaRows[size_t(r)].SpinButton);
    return true;
}

void TSelectFrm::cbChartNumberChange(QObject*)
{
    const std::string name = FromQString(cbChartNumber->currentText());
    if (!name.empty()) {
        for (const TSelectSheet& s : SelectSheets()) {
            if (s.Name == name) {
                SetArea(s.North, s.South, s.West, s.East);
                return;
            }
        }
    }
    SetArea(0, 0, 0, 0);
}

void TSelectFrm::btnSelectClick(QObject*)
{
    if (MainFrm == nullptr)
        return;
    PickingOnMap = true;
    hide();
    // The overview map, the file buttons off and the pick mode with its caption are
    // those of the main window's area commands.
    if (rgSelect->ItemIndex() == 0)
        MainFrm->ByChartArea1Click(btnSelect);
    else
        MainFrm->ByZoom1Click(btnSelect);
    // The pick ends with its map (an area or a sheet taken, or the map closed); a
    // map that could not be opened ends it at once.
    if (MapFrm != nullptr)
        connect(MapFrm, &QObject::destroyed, this, Reported([this] { EndPickOnMap(); }));
    else
        QMetaObject::invokeMethod(this, Reported([this] { EndPickOnMap(); }), Qt::QueuedConnection);
}

void TSelectFrm::EndPickOnMap()
{
    if (!PickingOnMap)
        return;
    PickingOnMap = false;
    // The pick's map hid the map tools; the maps that follow have them again.
    MenuItems().SetVisible("MapToolbar", true);
    emit PickEnded();
}

// ---- display format ----

void TSelectFrm::DPanel1Click(QObject*)
{
    // A refused value keeps the format and every field as they are.
    if (!CommitTypedEdits())
        return;
    const int stretch = 10 + MPanel1->width() + (MPanel1->Caption() == "Minutes" ? 10 + SPanel1->width() : 0);
    if (!DecimalMode()) {
        for (TAreaRow& row : AreaRows) {
            const QSignalBlocker b1(row.Deg), b2(row.Min), b3(row.Sec);
            row.Deg->hide();
            row.Min->hide();
            row.Sec->hide();
            row.Edit->setGeometry(row.Deg->x(), row.Deg->y(), row.Sec->x() + row.Sec->width() - row.Deg->x(),
                                  row.Deg->height());
            row.Edit->setText(EditText(SpinDegrees(row)));
        }
        MPanel1->hide();
        SPanel1->hide();
        DPanel1->setFixedWidth(DPanel1->width() + stretch);
        DPanel1->SetCaption("Decimal Degrees");
        ShowLongitudeRows();
        return;
    }
    const std::array<double, 4> values = EditValues(AreaRows);
    for (int r = 0; r < 4; ++r) {
        TAreaRow& row = AreaRows[size_t(r)];
        row.Edit->hide();
        uint16_t deg = 0, min = 0, sec = 0;
        DecimalToDMS(values[size_t(r)], deg, min, sec);
        const QSignalBlocker b1(row.Deg), b2(row.Min), b3(row.Sec);
        row.Deg->setValue(deg);
        row.Min->setValue(min);
        row.Sec->setValue(sec);
    }
    MPanel1->show();
    SPanel1->show();
    DPanel1->setFixedWidth(DPanel1->width() - stretch);
    DPanel1->SetCaption("Degrees");
    // The decimal sub-mode left behind is shown again, from the spins just loaded.
    if (MPanel1->Caption() == "Decimal Minutes") {
        MPanel1->SetCaption("Minutes");
        MPanel1Click(MPanel1);
    } else if (SPanel1->Caption() == "Decimal Seconds") {
        SPanel1->SetCaption("Seconds");
        SPanel1Click(SPanel1);
    } else {
        ShowLongitudeRows();
    }
}

void TSelectFrm::MPanel1Click(QObject*)
{
    if (!CommitTypedEdits())
        return;
    const int stretch = 10 + SPanel1->width();
    if (MPanel1->Caption() == "Minutes") {
        SPanel1->hide();
        if (MPanel1->x() + MPanel1->width() < SPanel1->x())
            MPanel1->setFixedWidth(MPanel1->width() + stretch);
        MPanel1->SetCaption("Decimal Minutes");
        for (TAreaRow& row : AreaRows) {
            row.Edit->setGeometry(row.Min->x(), row.Min->y(), row.Sec->x() + row.Sec->width() - row.Min->x(),
                                  row.Min->height());
            row.Edit->setText(EditText(SpinMinutes(row)));
        }
        ShowLongitudeRows();
        return;
    }
    const std::array<double, 4> values = EditValues(AreaRows);
    MPanel1->setFixedWidth(MPanel1->width() - stretch);
    MPanel1->SetCaption("Minutes");
    for (int r = 0; r < 4; ++r) {
        AreaRows[size_t(r)].Edit->hide();
        SetMinutes(AreaRows[size_t(r)], values[size_t(r)]);
    }
    SPanel1->show();
    if (SPanel1->Caption() == "Decimal Seconds") {
        SPanel1->SetCaption("Seconds");
        SPanel1Click(SPanel1);
    } else {
        ShowLongitudeRows();
    }
}

void TSelectFrm::SPanel1Click(QObject*)
{
    if (!CommitTypedEdits())
        return;
    if (SPanel1->Caption() == "Seconds") {
        SPanel1->SetCaption("Decimal Seconds");
        for (TAreaRow& row : AreaRows) {
            row.Edit->setGeometry(row.Sec->geometry());
            row.Edit->setText(EditText(row.Sec->value()));
        }
        ShowLongitudeRows();
        return;
    }
    const std::array<double, 4> values = EditValues(AreaRows);
    SPanel1->SetCaption("Seconds");
    for (int r = 0; r < 4; ++r) {
        AreaRows[size_t(r)].Edit->hide();
        SetSeconds(AreaRows[size_t(r)], values[size_t(r)]);
    }
    ShowLongitudeRows();
}

// Shows each row's fields of the current display mode; the longitude rows only
// when the projection is not polar.
void TSelectFrm::ShowLongitudeRows()
{
    const bool decimal = DecimalMode();
    const bool minutes = !decimal && MPanel1->Caption() == "Decimal Minutes";
    const bool seconds = !decimal && !minutes && SPanel1->Caption() == "Decimal Seconds";
    for (int r = 0; r < 4; ++r) {
        TAreaRow& row = AreaRows[size_t(r)];
        const bool shown = r < 2 || !IsPolar();
        row.Deg->setVisible(shown && !decimal);
        row.Min->setVisible(shown && !decimal && !minutes);
        row.Sec->setVisible(shown && !decimal && !minutes && !seconds);
        row.Edit->setVisible(shown && (decimal || minutes || seconds));
    }
}

void TSelectFrm::UpdateHemisphereButtons()
{
    const bool shown = !IsPolar() && CurrentChart->GraticuleEast == 0;
    AreaRows[kWest].SpinButton->setVisible(shown);
    AreaRows[kWest].Hemi->setVisible(shown);
    AreaRows[kEast].Hemi->setVisible(shown);
    AreaRows[kEast].SpinButton->setVisible(shown);
    AreaRows[kWest].Label->setVisible(!IsPolar());
    AreaRows[kEast].Label->setVisible(!IsPolar());
}

// ---- projection and longitude range ----

void TSelectFrm::rbProjClick(QObject*)
{
    tChartObj& chart = *CurrentChart;
    const bool wasPolar = chart.Projection == 3;
    seCentre->setEnabled(ProjectionButtons[2]->isChecked());
    for (int i = 0; i < 5; ++i)
        if (ProjectionButtons[size_t(i)]->isChecked())
            chart.Projection = uint8_t(i + 1);
    if (IsPolar())
        for (int r : {int(kWest), int(kEast)})
            for (QWidget* w : std::initializer_list<QWidget*>{AreaRows[size_t(r)].Deg, AreaRows[size_t(r)].Min,
                                                              AreaRows[size_t(r)].Sec, AreaRows[size_t(r)].Edit})
                w->hide();
    UpdateHemisphereButtons();
    // Leaving the polar projection brings the longitude rows back.
    if (wasPolar && !IsPolar())
        ShowLongitudeRows();
}

void TSelectFrm::rgDisplayRangeClick(QObject*)
{
    tChartObj& chart = *CurrentChart;
    chart.GraticuleEast = rgDisplayRange->ItemIndex() == 0 ? 1 : 0;
    int centre = seCentre->value();
    if (chart.GraticuleEast != 0) {
        seCentre->SetRange(0, 360);
        AreaRows[kWest].Deg->setMaximum(360);
        AreaRows[kEast].Deg->setMaximum(360);
        for (int r : {int(kWest), int(kEast)}) {
            double v = RowValue(r);
            if (AreaRows[size_t(r)].Hemi->text() == Letter(65242))
                v = -v;
            if (v < 0)
                ShowRow(r, 360 + v, 'E');
        }
        if (centre < 0)
            centre += 360;
    } else {
        for (int r : {int(kWest), int(kEast)}) {
            const double v = RowValue(r);
            if (v > 180)
                ShowRow(r, 360 - v, 'W');
        }
        AreaRows[kWest].Deg->setMaximum(180);
        AreaRows[kEast].Deg->setMaximum(180);
        if (centre >= 181)
            centre -= 360;
        seCentre->SetRange(-180, 180);
    }
    seCentre->SetValue(centre);
    UpdateHemisphereButtons();
}

} // namespace torva
