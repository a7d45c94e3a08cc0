/*
 * Runs the exact-area dialog, where four rows hold the north, south, west and east bounds as
 * degrees, minutes, seconds and a hemisphere letter. Clicking a column heading switches that unit
 * between whole and decimal entry; a decimal unit absorbs the smaller ones into one edit per row.
 * The heading captions and their visibility are the record of the current style, and RowValue, the
 * click handlers and FormatLetter all read it from there. FormCreate lays out the controls,
 * FormShow restores the saved style, OK turns the rows into signed bounds through ReadBounds, and
 * FormClose saves the style.
 */
#include "app/Geogsrch5.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "app/AreaRowDecimals.h"
#include "app/DialogControls.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/CommonDialogs.h"
#include "platform/MainFrm.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/ScreenPlace.h"
#include "platform/Settings.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

// The destructor clears this pointer when it refers to the dialog being destroyed.
TGeographicSearch* GeographicSearch = nullptr;
// Runs the dialog and returns its result code. Being a function object, it can be replaced by
// another way of running the dialog.
std::function<int(TGeographicSearch&)> ExecuteExactAreaDialog = [](TGeographicSearch& Dialog) { return Dialog.exec(); };

namespace {

// The row order is relied on elsewhere: label string ids count up from StrNorthLabel,
// SetCoordinate searches "NSWE", indices below 2 are latitudes, and each Tag is the index plus 1.
enum { kNorth = 0, kSouth = 1, kWest = 2, kEast = 3 };

constexpr int StrCaption = 65206;
constexpr int StrClear = 65207;
constexpr int StrNorthLabel = 65208; // .. 65211 for south, west, east
constexpr int StrHemi = 65212;
constexpr int StrNotAbove = 65226;
constexpr int StrDegrees = 65227;
constexpr int StrMinutes = 65228;
constexpr int StrSeconds = 65229;
constexpr int StrDecimal = 65230;
constexpr int StrOk = 65237;
constexpr int StrCancel = 65238;
constexpr int StrN = 65240;
constexpr int StrS = 65241;
constexpr int StrW = 65242;
constexpr int StrE = 65243;

constexpr int BevelWidth = 1;
constexpr int Bevels = 2;
constexpr int RowTop = 40;
constexpr int RowStep = 30;
constexpr int RowHeight = 22;

const char* const SettingsSection = "Search";
const char* const SettingsValue = "Format";

QString Str(int Id)
{
    return ToQString(LoadStr(Id));
}

QString Decimal(int Id)
{
    return Str(StrDecimal) + " " + Str(Id);
}

QString EditText(double Value)
{
    return ToQString(FormatFixed(Value, 8, 5));
}

int TextWidth(const QWidget* Widget, const QString& Text)
{
    return QFontMetrics(Widget->font()).horizontalAdvance(Text);
}

// Sets a row's spin edits; a carry of 60 seconds or 60 minutes goes on to the next
// unit, so a typed 59.99 minutes never shows as 60.
void SetSpins(TGeographicSearch::TRow& Row, int Deg, int Min, int Sec)
{
    // Seconds carry before minutes, because the first carry can cause the second: 12 degrees, 59
    // minutes, 60 seconds becomes 12, 60, 0 and then 13, 0, 0. The spin boxes hold the result
    // within their own ranges.
    if (Sec >= 60) {
        Min += Sec / 60;
        Sec %= 60;
    }
    if (Min >= 60) {
        Deg += Min / 60;
        Min %= 60;
    }
    Row.Deg->setValue(Deg);
    Row.Min->setValue(Min);
    Row.Sec->setValue(Sec);
}

// These keys keep their usual work in the dialog (moving the focus, OK, Cancel) when pressed in a
// hemisphere box, so they must not be taken as letters.
bool IsDialogKey(int Key)
{
    return Key == Qt::Key_Tab || Key == Qt::Key_Backtab || Key == Qt::Key_Return || Key == Qt::Key_Enter ||
           Key == Qt::Key_Escape || Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt ||
           Key == Qt::Key_Meta;
}

} // namespace

// Creates the controls with heights and rows fixed but with many left positions at 0. FormCreate
// comes last because it measures captions and places the columns, which needs every control to
// exist.
TGeographicSearch::TGeographicSearch(QWidget* Owner)
    : QDialog(Owner)
{
    setObjectName("GeographicSearch");
    resize(603, 239);
    const auto named = [](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 587, 176);
    // Panel1 is a plain frame, so its right clicks are caught in eventFilter.
    Panel1->installEventFilter(this);
    DPanel1 = named(new TCaptionPanel(Str(StrDegrees), Panel1), "DPanel1");
    MPanel1 = named(new TCaptionPanel(Str(StrMinutes), Panel1), "MPanel1");
    SPanel1 = named(new TCaptionPanel(Str(StrSeconds), Panel1), "SPanel1");
    for (TCaptionPanel* header : {DPanel1, MPanel1, SPanel1})
        header->setGeometry(0, 10, 60, RowHeight);
    DPanel1->OnClick = [this](QObject* sender) { DPanel1Click(sender); };
    MPanel1->OnClick = [this](QObject* sender) { MPanel1Click(sender); };
    SPanel1->OnClick = [this](QObject* sender) { SPanel1Click(sender); };
    lblHemi = named(new QLabel(Panel1), "lblHemi");
    lblHemi->move(0, 14);

    const char keys[4] = {'N', 'S', 'W', 'E'};
    const char* labels[4] = {"North1", "South1", "West1", "East1"};
    for (int r = 0; r < 4; ++r) {
        const QString key = QString(QChar::fromLatin1(keys[r]));
        const int y = RowTop + RowStep * r;
        TRow& row = Rows[size_t(r)];
        row.Label = named(new QLabel(Panel1), labels[r]);
        row.Label->move(16, y + 3);
        const auto spin = [&](const char* part, int max, int digits) {
            auto* box = named(new QSpinBox(Panel1), key + part);
            box->setRange(0, max);
            box->setGeometry(0, y, 50, RowHeight);
            // The length limit follows the range: 2 digits for latitudes up to 90, 3 for
            // longitudes up to 360.
            box->findChild<QLineEdit*>()->setMaxLength(digits);
            // The spin box has the focus and hands keys to its line edit directly.
            box->installEventFilter(this);
            return box;
        };
        row.Deg = spin("Deg1", r < 2 ? 90 : 360, r < 2 ? 2 : 3);
        row.Min = spin("Min1", 59, 2);
        row.Sec = spin("Sec1", 59, 2);
        row.Edit = named(new QLineEdit(Panel1), key + "Edit1");
        row.Edit->setGeometry(0, y, 100, RowHeight);
        // One edit serves whichever unit is decimal, so what its number means depends on the
        // heading captions. It stays hidden while the row is in whole units.
        row.Edit->hide();
        row.Hemi = named(new QLineEdit(Panel1), key + "Hemi1");
        row.Hemi->setMaxLength(1);
        row.Hemi->setGeometry(0, y, 22, RowHeight);
        // Tags start at 1 because a missing property reads as 0, which the handlers treat as no
        // row.
        row.Hemi->setProperty("Tag", r + 1);
        row.Hemi->installEventFilter(this);
        row.SpinButton = named(new QToolButton(Panel1), key + "SpinButton1");
        row.SpinButton->setArrowType(Qt::UpArrow);
        row.SpinButton->setGeometry(0, y, 16, RowHeight);
        row.SpinButton->setProperty("Tag", r + 1);
        connect(row.SpinButton, &QToolButton::clicked, this, Reported([this, button = row.SpinButton] { SpinButton1Click(button); }));
    }
    // Needs the rows filled, as it reads the spin boxes of each one.
    CheckPastesIntoAreaRows(Rows);

    OKBtn = named(new QPushButton(this), "OKBtn");
    CancelBtn = named(new QPushButton(this), "CancelBtn");
    HelpBtn = named(new QPushButton("&Help", this), "HelpBtn");
    ClearBtn = named(new QPushButton(this), "ClearBtn");
    HelpBtn->hide();
    for (QPushButton* button : {OKBtn, CancelBtn, ClearBtn})
        button->setGeometry(0, 196, 75, 28);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, Reported([this] { OKBtnClick(OKBtn); }));
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearBtn, &QPushButton::clicked, this, Reported([this] { ClearBtnClick(ClearBtn); }));
    // QDialog emits finished for OK and for Cancel alike, so the entry style is saved in both
    // cases.
    connect(this, &QDialog::finished, this, Reported([this] { FormClose(this); }));
    FormCreate(this);
}

TGeographicSearch::~TGeographicSearch()
{
    if (GeographicSearch == this)
        GeographicSearch = nullptr;
}

// ---- layout ----

void TGeographicSearch::FitDegreesPanel()
{
    // The heading is its caption plus 16 pixels (8 * 1 * 2), and the spin boxes follow it with 2
    // pixels less. The columns to the right must be placed again after a change of width.
    DPanel1->setFixedWidth(TextWidth(DPanel1, DPanel1->Caption()) + 8 * BevelWidth * Bevels);
    for (TRow& row : Rows)
        row.Deg->resize(DPanel1->width() - 2, RowHeight);
}

void TGeographicSearch::FitMinutesPanel()
{
    MPanel1->setFixedWidth(TextWidth(MPanel1, MPanel1->Caption()) + 8 * BevelWidth * Bevels);
    for (TRow& row : Rows)
        row.Min->resize(MPanel1->width() - 2, RowHeight);
}

void TGeographicSearch::FitSecondsPanel()
{
    SPanel1->setFixedWidth(TextWidth(SPanel1, SPanel1->Caption()) + 8 * BevelWidth * Bevels);
    for (TRow& row : Rows)
        row.Sec->resize(SPanel1->width() - 2, RowHeight);
}

void TGeographicSearch::PlaceDegreesColumn()
{
    DPanel1->move(Rows[kNorth].Label->x() + LabelWidth + 16, DPanel1->y());
    for (TRow& row : Rows)
        row.Deg->move(DPanel1->x() + 1, row.Deg->y());
}

void TGeographicSearch::PlaceMinutesColumn()
{
    MPanel1->move(DPanel1->x() + DPanel1->width() + 2, MPanel1->y());
    for (TRow& row : Rows)
        row.Min->move(MPanel1->x() + 1, row.Min->y());
}

void TGeographicSearch::PlaceSecondsColumn()
{
    SPanel1->move(MPanel1->x() + MPanel1->width() + 2, SPanel1->y());
    for (TRow& row : Rows)
        row.Sec->move(SPanel1->x() + 1, row.Sec->y());
}

void TGeographicSearch::PlaceHemisphereColumn()
{
    lblHemi->move(SPanel1->x() + SPanel1->width() + 7, lblHemi->y());
    for (TRow& row : Rows) {
        row.Hemi->move(lblHemi->x() - 4, row.Hemi->y());
        row.SpinButton->move(lblHemi->x() + 20, row.SpinButton->y());
    }
}

// Sizes the panel from the right edge of the north row's spin button, then the dialog from the
// panel, so the hemisphere column must be in place first. The panel's left offset of 8 serves as
// the margin on both sides.
void TGeographicSearch::PlaceButtons()
{
    const QToolButton* spin = Rows[kNorth].SpinButton;
    Panel1->resize(spin->x() + spin->width() + Panel1->x(), Panel1->height());
    resize(2 * Panel1->x() + Panel1->width(), height());
    const std::pair<QPushButton*, int> captions[] = {{CancelBtn, StrCancel}, {OKBtn, StrOk}, {ClearBtn, StrClear}};
    for (auto [button, id] : captions) {
        button->setText(Str(id));
        const int text = TextWidth(button, Str(id));
        // Buttons grow but do not shrink: at a width of 75, a text of 40 pixels exceeds 37 and
        // gives 80.
        if (text > button->width() / 2)
            button->resize(2 * text, button->height());
    }
    // Cancel is aligned with the panel's right edge first, because OK is placed 16 pixels to its
    // left.
    CancelBtn->move(Panel1->x() + Panel1->width() - CancelBtn->width(), CancelBtn->y());
    OKBtn->move(CancelBtn->x() - 16 - OKBtn->width(), OKBtn->y());
    ClearBtn->move(Panel1->x(), ClearBtn->y());
}

// Goes from left to right, since each column takes its position from the one before it.
void TGeographicSearch::PlaceColumns()
{
    PlaceDegreesColumn();
    PlaceMinutesColumn();
    PlaceSecondsColumn();
    PlaceHemisphereColumn();
}

void TGeographicSearch::FormCreate(QObject*)
{
    // The font is set before anything is measured, because the widths below depend on it.
    setFont(MainFrmGeometry().Font());
    setWindowTitle(Str(StrCaption));
    LabelWidth = 0;
    for (int r = 0; r < 4; ++r) {
        Rows[size_t(r)].Label->setText(Str(StrNorthLabel + r));
        Rows[size_t(r)].Label->adjustSize();
        LabelWidth = std::max<int16_t>(LabelWidth, Narrow<int16_t>(TextWidth(this, Str(StrNorthLabel + r))));
    }
    FitDegreesPanel();
    FitMinutesPanel();
    FitSecondsPanel();
    PlaceColumns();
    lblHemi->setText(Str(StrHemi));
    lblHemi->adjustSize();
    const TRow& north = Rows[kNorth];
    // With the letter box at 22 and the button at 16, a heading wider than 14 pixels gets here.
    // The button moves to the heading's right end and the letter box stretches up to it.
    if (TextWidth(lblHemi, lblHemi->text()) + 24 > north.Hemi->width() + north.SpinButton->width()) {
        const int buttonLeft = lblHemi->x() + lblHemi->width() - 3;
        for (TRow& row : Rows) {
            row.SpinButton->move(buttonLeft, row.SpinButton->y());
            row.Hemi->resize(buttonLeft - row.Hemi->x(), row.Hemi->height());
        }
    }
    for (int r = 0; r < 4; ++r)
        Rows[size_t(r)].Hemi->setText(Str(r < 2 ? StrN : StrE));
    // Comes after the spin buttons have moved, as the panel's width is taken from them.
    PlaceButtons();
    CentreOnScreen(*this);
}

// ---- loading and the hemisphere letters ----

void TGeographicSearch::SetCoordinate(char Row, double Value)
{
    // Loads the spin boxes and the letter but not the decimal edits. FormShow fills those from the
    // spins when it restores a decimal style, so the bounds belong in place before the dialog is
    // shown. An unknown row letter is ignored.
    const std::string keys = "NSWE";
    const size_t r = keys.find(Row);
    if (Row == 0 || r == std::string::npos)
        return;
    // Moves the value away from zero by 1e-7 degree, about 0.0004 second, so that one lying a
    // rounding error below a whole second reaches it. Zero is left alone.
    if (Value > 0)
        Value += 1e-7;
    else if (Value < 0)
        Value -= 1e-7;
    uint16_t deg = 0, min = 0, sec = 0;
    DecimalToDMS(std::fabs(Value), deg, min, sec);
    TRow& row = Rows[r];
    row.Deg->setValue(deg);
    row.Min->setValue(min);
    row.Sec->setValue(sec);
    // The spins hold the size and the letter holds the sign, so -12.5 in a latitude row shows as
    // 12 degrees 30 minutes S. Zero gets N or E.
    if (r < 2)
        row.Hemi->setText(Str(Value >= 0 ? StrN : StrS));
    else
        row.Hemi->setText(Str(Value >= 0 ? StrE : StrW));
}

// A text other than N in a latitude row, or other than W in a longitude row, turns into that
// letter, so an empty box also gets a valid one.
void TGeographicSearch::ToggleHemisphere(QLineEdit* Edit)
{
    const int tag = Edit->property("Tag").toInt();
    if (tag == 1 || tag == 2)
        Edit->setText(Edit->text() == Str(StrN) ? Str(StrS) : Str(StrN));
    else if (tag == 3 || tag == 4)
        Edit->setText(Edit->text() == Str(StrW) ? Str(StrE) : Str(StrW));
}

void TGeographicSearch::SpinButton1Click(QObject* Sender)
{
    const int tag = Sender != nullptr ? Sender->property("Tag").toInt() : 0;
    if (tag >= 1 && tag <= 4)
        ToggleHemisphere(Rows[size_t(tag - 1)].Hemi);
}

// True means that the key is used up and the line edit does not see it, so the box's text changes
// through this method alone when keys are pressed.
bool TGeographicSearch::Hemi1KeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Modifiers, const QString& Text)
{
    if (IsDialogKey(Key))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(Sender);
    const int tag = edit != nullptr ? edit->property("Tag").toInt() : 0;
    // Shortcuts are swallowed too; otherwise Ctrl+V could paste some other character into the box.
    if (tag < 1 || tag > 4 || (Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    // One of the row's own letters is the hemisphere; an arrow key or another
    // character toggles it; editing keys (backspace, delete) change nothing.
    const QString letters = tag <= 2 ? Str(StrN) + Str(StrS) : Str(StrW) + Str(StrE);
    const QString typed = Text.toUpper();
    const bool arrow = Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_Left || Key == Qt::Key_Right;
    if (typed.size() == 1 && letters.contains(typed))
        edit->setText(typed);
    else if (arrow || (typed.size() == 1 && typed[0].isPrint()))
        ToggleHemisphere(edit);
    return true;
}

bool TGeographicSearch::seKeyPress(QObject* Sender, const QString& Text)
{
    // Keys without text, such as the arrows, go on to the spin box.
    if (Text.isEmpty())
        return false;
    return RefuseAreaRowKey(Rows, Sender, Text);
}

// Returning true stops the event here. Hemisphere keys go to Hemi1KeyDown and spin box keys to
// seKeyPress, whose answers decide whether the control still receives them.
bool TGeographicSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (TRow& row : Rows) {
            if (watched == row.Hemi)
                return Hemi1KeyDown(watched, key->key(), key->modifiers(), key->text());
            if (watched == row.Deg || watched == row.Min || watched == row.Sec)
                return seKeyPress(watched, key->text());
        }
    }
    if (event->type() == QEvent::MouseButtonPress && watched == Panel1) {
        Panel1MouseDown(Panel1, static_cast<QMouseEvent*>(event)->button());
        // The press ends here; passed on to the dialog, a right click would also ask for the
        // form's own background colour.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the entry styles ----

double TGeographicSearch::EditValue(const TRow& Row) const
{
    const std::string text = FromQString(Row.Edit->text());
    const double value = StrToFloat(text);
    // The direction comes from the hemisphere letter, so a minus sign is refused and cannot
    // compete with it.
    if (value < 0)
        throw EConvertError("'" + text + "' is not a valid value: negative");
    return value;
}

// Reads the four rows before the caller changes anything: one bad text throws, and the dialog
// keeps its entry style and the typed values.
std::array<double, 4> TGeographicSearch::EditValues() const
{
    std::array<double, 4> values{};
    for (size_t r = 0; r < 4; ++r)
        values[r] = EditValue(Rows[r]);
    return values;
}

void TGeographicSearch::MPanel1Click(QObject*)
{
    // Decimal minutes take over the seconds column, so the heading widens by that column and the
    // gap of 2, and narrows by the same amount on the way back.
    const int stretch = 2 + SPanel1->width();
    if (MPanel1->Caption() == Str(StrMinutes)) {
        // Decimal seconds typed into the edits are carried over.
        std::array<double, 4> seconds{};
        // This must be read before the edits are refilled below, since the same edits still hold
        // the decimal seconds.
        const bool decimalSeconds = SPanel1->Caption() == Decimal(StrSeconds);
        for (size_t r = 0; r < 4; ++r)
            seconds[r] = decimalSeconds ? EditValue(Rows[r]) : Rows[r].Sec->value();
        MPanel1->SetCaption(Decimal(StrMinutes));
        MPanel1->setFixedWidth(MPanel1->width() + stretch);
        SPanel1->hide();
        for (size_t r = 0; r < 4; ++r) {
            TRow& row = Rows[r];
            row.Min->hide();
            row.Sec->hide();
            row.Edit->setGeometry(row.Min->x(), row.Min->y(), row.Sec->x() + row.Sec->width() - row.Min->x(),
                                  RowHeight);
            // For example, 30 minutes and 15 seconds become 30.25.
            row.Edit->setText(EditText(row.Min->value() + seconds[r] / 60.0));
            row.Edit->show();
        }
        return;
    }
    const std::array<double, 4> values = EditValues();
    MPanel1->SetCaption(Str(StrMinutes));
    MPanel1->setFixedWidth(MPanel1->width() - stretch);
    for (size_t r = 0; r < 4; ++r) {
        TRow& row = Rows[r];
        row.Edit->hide();
        const int min = Trunc(values[r]);
        // The way back: 30.25 gives 30 minutes and 0.25 * 60 = 15 seconds. Rounding can yield 60,
        // which SetSpins carries on.
        SetSpins(row, row.Deg->value(), min, Narrow<int>(std::nearbyint((values[r] - min) * 60)));
        row.Min->show();
        row.Sec->show();
    }
    SPanel1->show();
    // The hidden seconds heading kept its decimal caption. Resetting it first makes the click
    // switch to decimal seconds again, with the edits loaded from the rounded spins.
    if (SPanel1->Caption() == Decimal(StrSeconds)) {
        SPanel1->SetCaption(Str(StrSeconds));
        SPanel1Click(SPanel1);
    }
}

void TGeographicSearch::SPanel1Click(QObject*)
{
    if (SPanel1->Caption() == Str(StrSeconds)) {
        SPanel1->SetCaption(Decimal(StrSeconds));
        // The longer decimal caption may not fit. The heading then widens and what lies to its
        // right moves along, with the panel and dialog sized last.
        if (TextWidth(SPanel1, SPanel1->Caption()) + 8 * BevelWidth * Bevels > SPanel1->width()) {
            FitSecondsPanel();
            PlaceHemisphereColumn();
            PlaceButtons();
        }
        for (TRow& row : Rows) {
            row.Sec->hide();
            row.Edit->setGeometry(row.Sec->x(), row.Sec->y(), row.Sec->width(), RowHeight);
            row.Edit->setText(EditText(row.Sec->value()));
            row.Edit->show();
        }
        return;
    }
    const std::array<double, 4> values = EditValues();
    SPanel1->SetCaption(Str(StrSeconds));
    for (size_t r = 0; r < 4; ++r) {
        TRow& row = Rows[r];
        row.Edit->hide();
        // Rounding drops the fraction: 45.3 becomes 45, while 59.7 becomes 60 and carries into the
        // minutes.
        SetSpins(row, row.Deg->value(), row.Min->value(), Narrow<int>(std::nearbyint(values[r])));
        row.Sec->show();
    }
}

void TGeographicSearch::DPanel1Click(QObject*)
{
    // In decimal minutes the minutes heading already covers the seconds column, so that width is
    // added just when the minutes are whole.
    const int stretch = 2 + MPanel1->width() + (MPanel1->Caption() == Str(StrMinutes) ? 2 + SPanel1->width() : 0);
    if (DPanel1->Caption() == Str(StrDegrees)) {
        // Each row as the current style reads it, so that decimal minutes or seconds
        // typed into the edits are carried over, not the spins they replaced.
        std::array<double, 4> values{};
        // RowValue tells the style from the captions, so the rows must be read before the degrees
        // caption changes.
        for (size_t r = 0; r < 4; ++r)
            values[r] = RowValue(Rows[r]);
        DPanel1->SetCaption(Decimal(StrDegrees));
        DPanel1->setFixedWidth(DPanel1->width() + stretch);
        for (size_t r = 0; r < 4; ++r) {
            TRow& row = Rows[r];
            row.Deg->hide();
            row.Min->hide();
            row.Sec->hide();
            row.Edit->setGeometry(row.Deg->x(), row.Deg->y(), row.Sec->x() + row.Sec->width() - row.Deg->x(),
                                  RowHeight);
            row.Edit->setText(EditText(values[r]));
            row.Edit->show();
        }
        MPanel1->hide();
        SPanel1->hide();
        return;
    }
    const std::array<double, 4> values = EditValues();
    DPanel1->SetCaption(Str(StrDegrees));
    DPanel1->setFixedWidth(DPanel1->width() - stretch);
    for (size_t r = 0; r < 4; ++r) {
        TRow& row = Rows[r];
        row.Edit->hide();
        const double v = values[r];
        const int deg = Trunc(v);
        const int min = Trunc((v - deg) * 60);
        // Takes off the whole degrees and minutes before rounding: 12.5125 gives 12 degrees,
        // 0.5125 * 60 = 30.75 so 30 minutes, and 0.0125 * 3600 = 45 seconds.
        SetSpins(row, deg, min, Narrow<int>(std::nearbyint(((v - deg) - min / 60.0) * 3600)));
        row.Deg->show();
        row.Min->show();
        row.Sec->show();
    }
    MPanel1->show();
    SPanel1->show();
    if (MPanel1->Caption() == Decimal(StrMinutes)) {
        // MPanel1Click widens the heading itself, so the earlier widening is taken off first. With
        // the caption reset as well, the click goes to decimal minutes and hides the seconds
        // heading again.
        MPanel1->setFixedWidth(MPanel1->width() - (2 + SPanel1->width()));
        MPanel1->SetCaption(Str(StrMinutes));
        MPanel1Click(MPanel1);
    } else if (SPanel1->Caption() == Decimal(StrSeconds)) {
        SPanel1->SetCaption(Str(StrSeconds));
        SPanel1Click(SPanel1);
    }
}

char TGeographicSearch::FormatLetter() const
{
    // Hidden headings keep their captions, so visibility is tested before the caption. isHidden is
    // used because it still tells the headings apart after the dialog itself has closed, when
    // isVisible would be false for all of them.
    if (!SPanel1->isHidden())
        return SPanel1->Caption() != Str(StrSeconds) ? 'S' : '-';
    if (!MPanel1->isHidden())
        return 'M';
    return 'D';
}

// ---- showing, closing, OK ----

void TGeographicSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring the style works by toggling headings, so a second run would undo it. Spontaneous
    // events, such as the window being restored from its icon, do not count as a first show.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        FormShow(this);
    }
}

void TGeographicSearch::FormShow(QObject*)
{
    std::string format;
    {
        SettingsKey key;
        format = key->Read(SettingsSection, SettingsValue).value_or("-");
    }
    // An empty setting counts as whole units. The clicks below switch to a decimal style because
    // the constructor leaves the headings in whole units; other letters leave them so.
    const char letter = format.empty() ? '-' : format[0];
    if (letter == 'D')
        DPanel1Click(DPanel1);
    else if (letter == 'M')
        MPanel1Click(MPanel1);
    else if (letter == 'S')
        SPanel1Click(SPanel1);
    for (TRow& row : Rows)
        row.Edit->move(row.Edit->x(), row.Min->y());
    // The entry starts at the first bound, not at the format headings before it.
    const TRow& north = Rows[kNorth];
    (north.Deg->isHidden() ? static_cast<QWidget*>(north.Edit) : north.Deg)->setFocus();
}

void TGeographicSearch::FormClose(QObject*)
{
    if (closed_)
        return;
    closed_ = true;
    const std::string value(1, FormatLetter());
    SettingsKey key;
    // A missing entry reads as "-", so a dialog left in whole units writes nothing when no style
    // was saved.
    if (key->Read(SettingsSection, SettingsValue).value_or("-") != value)
        key->Write(SettingsSection, SettingsValue, value);
}

// Returns the row in degrees without its sign. The largest decimal unit is tested first, because a
// smaller heading may still carry a decimal caption while hidden. With 12 degrees and 30.6 in
// decimal minutes the result is 12 + 30.6 / 60 = 12.51.
double TGeographicSearch::RowValue(const TRow& Row) const
{
    if (DPanel1->Caption() == Decimal(StrDegrees))
        return EditValue(Row);
    if (MPanel1->Caption() == Decimal(StrMinutes))
        return Row.Deg->value() + EditValue(Row) / 60;
    if (SPanel1->Caption() == Decimal(StrSeconds))
        return Row.Deg->value() + (Row.Min->value() + EditValue(Row) / 60) / 60;
    return Row.Deg->value() + (Row.Min->value() + Row.Sec->value() / 60.0) / 60;
}

// Fills North, South, West and East and tells whether they form a usable area. The members are set
// before the last checks, so after false they may hold refused values; use them only after true.
bool TGeographicSearch::ReadBounds()
{
    std::array<double, 4> v{};
    try {
        for (size_t r = 0; r < 4; ++r)
            v[r] = RowValue(Rows[r]);
    } catch (const EConvertError& error) {
        ShowMessage(error.what());
        return false;
    }
    for (int r : {kWest, kEast}) {
        if (v[size_t(r)] > 360) {
            ShowMessage("Longitude out of range (0 to 360) : " + FloatToStr(v[size_t(r)]));
            return false;
        }
    }
    // Latitudes beyond the pole are cut to 90, so 90 degrees 30 minutes counts as 90, whereas
    // longitudes above 360 are refused.
    double north = std::min(v[kNorth], 90.0);
    double south = std::min(v[kSouth], 90.0);
    if (Rows[kNorth].Hemi->text().toUpper() == Str(StrS))
        north = -north;
    if (Rows[kSouth].Hemi->text().toUpper() == Str(StrS))
        south = -south;
    // Brings 0 to 360 with a letter into -180 to 180, east positive: 200 W becomes 160, 200 E
    // becomes -160, and 30 W becomes -30.
    const auto longitude = [this](int Row, double Value) {
        if (Rows[size_t(Row)].Hemi->text().toUpper() == Str(StrW))
            return Value > 180 ? 360 - Value : -Value;
        return Value > 180 ? Value - 360 : Value;
    };
    North = north;
    South = south;
    West = longitude(kWest, v[kWest]);
    East = longitude(kEast, v[kEast]);
    // Equal latitudes are refused too. West and East are not compared, so an area whose West is
    // greater than its East passes.
    if (North <= South) {
        MessageDlg(LoadStr(StrNotAbove), TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (CurrentChart != nullptr && CurrentChart->Projection == 3) {
        // One bound must lie exactly on a pole and the other may not cross the equator: 90 to 0
        // passes, 90 to -10 does not.
        if (!(North == 90 || South == -90)) {
            ShowMessage("The Polar projection requires a latitude of 90 North or South");
            return false;
        }
        if ((South == -90 && North > 0) || (North == 90 && South < 0)) {
            ShowMessage("The Polar projection has a maximum latitude range of 90 degrees");
            return false;
        }
    }
    return true;
}

void TGeographicSearch::OKBtnClick(QObject*)
{
    // When the bounds are refused, accept is not called and the dialog stays open for correction.
    setResult(0);
    if (ReadBounds())
        accept();
}

// Clears the spins and the edits alike, so the zeros hold whichever entry style is showing and
// after a later switch.
void TGeographicSearch::ClearBtnClick(QObject*)
{
    for (TRow& row : Rows) {
        row.Deg->setValue(0);
        row.Min->setValue(0);
        row.Sec->setValue(0);
        row.Edit->setText(EditText(0));
    }
    Rows[kNorth].Hemi->setText(Str(StrN));
    Rows[kSouth].Hemi->setText(Str(StrN));
    Rows[kWest].Hemi->setText(Str(StrE));
    Rows[kEast].Hemi->setText(Str(StrE));
}

// ---- background colour ----

void TGeographicSearch::FormMouseDown(QObject* Sender, Qt::MouseButton Button)
{
    // Right button only. The colour dialog is shared with other commands, so it is loaded with the
    // widget's present background before it runs; Cancel leaves the widget unchanged.
    auto* widget = qobject_cast<QWidget*>(Sender);
    if (Button != Qt::RightButton || widget == nullptr)
        return;
    TColorDialog& dialog = MainDialogs().ColorDialog1;
    dialog.Color = FromQColor(widget->palette().color(QPalette::Window));
    if (!dialog.Execute())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(dialog.Color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void TGeographicSearch::Panel1MouseDown(QObject* Sender, Qt::MouseButton Button)
{
    FormMouseDown(Sender, Button);
}

void TGeographicSearch::mousePressEvent(QMouseEvent* event)
{
    FormMouseDown(this, event->button());
    QDialog::mousePressEvent(event);
}

} // namespace torva
