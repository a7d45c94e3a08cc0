/*
 * Builds and animates a fixed-size dialog whose panel has a short and a long form. The constructor
 * creates the controls, then FormCreate fills their texts, lays them out from the font and ends
 * the panel below the hidden line. SetPanelBottom switches the form, and LongForm reads the
 * current one back from the panel's height, so no flag is kept. Timer2 drives the cursor and the
 * window icon; Timer1 blinks the hidden line once it has been clicked. The destructor runs
 * FormClose, which stops both timers and closes a text window this box owns.
 */
#include "app/frmAbout.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTimer>

#include <unistd.h>

#include <algorithm>

#include "app/ProgramIcons.h"
#include "core/uDebug.h"
#include "data/uNetCDFObj.h"
#include "data/uVirtualGrid.h"
#include "mapview/uMemoFrm.h"
#include "platform/MainFrm.h"
#include "platform/Settings.h"
#include "platform/StringConv.h"
#include "platform/VersionInfo.h"
#include "platform/TorvaApplication.h"

namespace torva {

std::function<int(TAboutBox&)> ExecuteAboutBox = [](TAboutBox& box) { return box.exec(); };

namespace {

// The layout's fixed measures; the rest comes from the font (LayOutFromFont).
constexpr int Margin = 8;      // the panel in the window, the lines below the bevel in the panel
constexpr int MinPanelWidth = 320;
constexpr int ImageTop = 10;
constexpr int ImageSize = 52;
constexpr int TextLeft = 72;   // the lines beside the picture
constexpr int LinePitch = 20;  // from line to line beside the picture, or more for a tall font
constexpr int BevelGap = 7;    // between the hidden line and the bevel
constexpr int LowerGap = 5;    // between the lines below the bevel
constexpr const char* HiddenText = "Charting the deep, one sounding at a time";

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The size of a one-line label showing Text in its font, measured as the label
// measures itself.
QSize LineSize(const QLabel& Label, const QString& Text)
{
    const QFontMetrics metrics = Label.fontMetrics();
    const QMargins around = Label.contentsMargins();
    const int width = metrics.boundingRect(QRect(), Qt::TextSingleLine, Text).width();
    return {width + around.left() + around.right() + 2 * Label.margin(), metrics.height() + 2};
}

// Page count and page size are multiplied in 64 bits, since the product could overflow a 32-bit
// long; the shift by 10 turns bytes into kilobytes. A failed query returns -1 and gives 0, which
// MemoryText shows without a digit.
uint64_t PhysicalMemoryKilobytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return (uint64_t(pages) * uint64_t(pageSize)) >> 10;
}

// Centres a one-line label in the panel: left := (panel width - text width) >> 1.
void CentreInPanel(QLabel& label, const QWidget& panel)
{
    const QSize size = LineSize(label, label.text());
    // The label keeps its y, so callers move it to its line first.
    label.setGeometry((panel.width() - size.width()) >> 1, label.y(), size.width(), size.height());
}

} // namespace

std::string GetOSName()
{
    return " " + FromQString(QSysInfo::prettyProductName());
}

std::string MemoryText(uint64_t Kilobytes)
{
    // '#,###" KB"': thousands grouped with the locale's separator; 0 shows no digit.
    std::string digits = Kilobytes == 0 ? std::string() : std::to_string(Kilobytes);
    const QString separator = QLocale::system().groupSeparator();
    const std::string group = separator.isEmpty() ? "," : FromQString(separator);
    // Working from the right keeps the earlier positions valid: 1234567 takes a separator at 4,
    // then at 1, giving 1,234,567 with a comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), group);
    return digits + " KB";
}

TAboutBox::TAboutBox(QWidget* Owner) : QDialog(Owner)
{
    Trace("TAboutBox.Create");
    setObjectName("AboutBox");
    setWindowTitle("About");

    // The main window's font (bold under "Bold Text"), as the other dialogs.
    setFont(MainFrmGeometry().Font());

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->move(Margin, Margin);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(10, ImageTop, ImageSize, ImageSize);
    Image1->setPixmap(AtlasIcon(0).pixmap(48, 48));

    ProductName = AddLabel(Panel1, "ProductName", "");
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    // This caption and those of lblGridVer and PhysMem are prefixes; FormCreate appends the values
    // to them.
    Version = AddLabel(Panel1, "Version", "Software Interface v");
    CompanyName = AddLabel(Panel1, "CompanyName", "");
    LegalCopyRight = AddLabel(Panel1, "LegalCopyRight", "");
    Copyright = AddLabel(Panel1, "Copyright", "A desktop atlas of the ocean floor");
    Hidden = AddLabel(Panel1, "Hidden", "");
    // A QLabel has no clicked signal, so the press is caught in eventFilter.
    Hidden->installEventFilter(this);

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    lblGridVer = AddLabel(Panel1, "lblGridVer", "Grid File v");
    OS = AddLabel(Panel1, "OS", "");
    PhysMem = AddLabel(Panel1, "PhysMem", "Memory Available to Windows:");

    OKButton = new QPushButton("&Ok", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    OKButton->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, Reported([this] { Timer1Timer(); }));
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(50);
    connect(Timer2, &QTimer::timeout, this, Reported([this] { Timer2Timer(); }));

    // ImageList1 has sixteen places, so AtlasIconFrames may not exceed that; Timer2Timer steps
    // through all of them.
    for (int i = 0; i < AtlasIconFrames; ++i)
        ImageList1[static_cast<size_t>(i)] = AtlasIcon(i);
    setWindowIcon(ImageList1[0]);

    // The controls have to exist before this, as FormCreate writes into them and measures them.
    FormCreate();
    Timer2->start();
}

// FormClose runs here while the child widgets still exist; Qt deletes them later, in the base
// destructor.
TAboutBox::~TAboutBox()
{
    FormClose();
    Trace("TAboutBox.Destroy");
}

void TAboutBox::FormCreate()
{
    KeyName.clear();
    ImageCounter = 0;

    // The version texts are read between LoadVersionInfo and FreeVersionInfo, so a new lookup
    // belongs inside this pair.
    LoadVersionInfo();
    OS->setText(ToQString(GetOSName()));
    PhysMem->setText(PhysMem->text() + ToQString(MemoryText(PhysicalMemoryKilobytes())));
    ProductName->setText(ToQString(GetVersionString("ProductName")));
    Version->setText(Version->text() + ToQString(GetVersionLabel()));
    CompanyName->setText(ToQString(GetVersionString("CompanyName")));
    LegalCopyRight->setText(ToQString(GetVersionString("LegalCopyright")));
    FreeVersionInfo();

    // The cast gives null both for no grid and for a grid of another kind; the label then keeps
    // its bare prefix.
    if (const auto* grid = dynamic_cast<const tNetCDFObj*>(GlobalGrid))
        lblGridVer->setText(lblGridVer->text() + ToQString(grid->Source));

    // The short form: the panel ends 2 pixels below the hidden line.
    LayOutFromFont();
    // This comes after the layout because it places the button by the sizes LayOutFromFont has
    // set.
    SetPanelBottom(Hidden->geometry().bottom() + 1 + 2);

    CursorForward = 1;
    CursorNumber = 32;
    CursorFrame = 0;
}

void TAboutBox::LayOutFromFont()
{
    // Beside the picture, line under line, each as tall as its font; the hidden line
    // as wide as its text when it shows.
    const std::array<QLabel*, 6> upper = {ProductName, Version, CompanyName, LegalCopyRight, Copyright, Hidden};
    int textWidth = 0;
    for (QLabel* line : upper)
        textWidth = std::max(textWidth, LineSize(*line, line == Hidden ? HiddenText : line->text()).width());
    // The panel is at least 320 wide; an upper text 300 wide gives 72 + 300 + 8 = 380.
    int panelWidth = std::max(MinPanelWidth, TextLeft + textWidth + Margin);
    for (QLabel* line : {OS, PhysMem})
        panelWidth = std::max(panelWidth, LineSize(*line, line->text()).width() + 2 * Margin);
    // The width is set before the lower lines are placed, as CentreInPanel reads it from the
    // panel.
    Panel1->resize(panelWidth, Panel1->height());

    int top = ImageTop;
    for (QLabel* line : upper) {
        const int height = LineSize(*line, "").height();
        line->setGeometry(TextLeft, top, panelWidth - TextLeft - Margin, height);
        // The pitch grows with a tall font: a height of 18 advances by 20, one of 24 by 25.
        top += std::max(LinePitch, height + 1);
    }

    // Under the bevel: the grid's source (a long one wraps), the system and the memory,
    // centred in the panel.
    Bevel1->setGeometry(Margin, Hidden->geometry().bottom() + 1 + BevelGap, panelWidth - 2 * Margin, 2);
    const int lowerWidth = panelWidth - 2 * Margin;
    // Word wrap has to be on before heightForWidth is asked, or the label reports no wrapped
    // height; the lines below hang from this label's bottom.
    lblGridVer->setWordWrap(true);
    lblGridVer->setAlignment(Qt::AlignHCenter);
    lblGridVer->setGeometry(Margin, Bevel1->geometry().bottom() + 1 + Margin, lowerWidth,
                            lblGridVer->heightForWidth(lowerWidth));
    OS->move(OS->x(), lblGridVer->geometry().bottom() + 1 + LowerGap);
    CentreInPanel(*OS, *Panel1);
    PhysMem->move(PhysMem->x(), OS->geometry().bottom() + 1 + LowerGap);
    CentreInPanel(*PhysMem, *Panel1);

    const QSize button = OKButton->sizeHint();
    OKButton->resize(std::max(75, button.width()), std::max(25, button.height()));
}

void TAboutBox::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    Timer1->stop();
    Timer2->stop();
    unsetCursor();
    // The text window is reached through the shared MemoFrm, so one that belongs to another owner
    // is left open.
    if (MemoFrm && MemoFrm->parent() == this)
        CloseMemoFrm();
}

// QRect::bottom() is top + height - 1, hence the + 1 here and in the layout. The sum has to match
// the short form's calls to SetPanelBottom exactly, or the V key would no longer toggle.
bool TAboutBox::LongForm() const
{
    return Panel1->height() != Hidden->geometry().bottom() + 1 + 2;
}

// Sets the panel's height, then hangs the button 10 pixels below it and fixes the window's size
// around both, so the user cannot resize it.
void TAboutBox::SetPanelBottom(int Bottom)
{
    Panel1->resize(Panel1->width(), Bottom);
    OKButton->move(Panel1->x() + (Panel1->width() - OKButton->width()) / 2, Panel1->geometry().bottom() + 1 + 10);
    setFixedSize(Panel1->geometry().right() + 1 + Margin, OKButton->geometry().bottom() + 1 + 10);
}

void TAboutBox::OKButtonKeyPress(char Key)
{
    switch (Key) {
    case 'v':
    case 'V':
        if (LongForm())
            SetPanelBottom(Hidden->geometry().bottom() + 1 + 2);
        else
            SetPanelBottom(PhysMem->geometry().bottom() + 1 + 10);
        break;
    case 'r':
    case 'R':
        ListSettings();
        break;
    default:
        break;
    }
}

void TAboutBox::ListSettings()
{
    CloseMemoFrm();
    MemoFrm = new TMemoFrm(this);
    MemoFrm->setWindowTitle(QCoreApplication::applicationName() + " : Registry values");
    std::vector<std::string> lines;
    {
        const SettingsKey key;
        for (const std::string& section : key->Sections()) {
            lines.push_back(section);
            for (const auto& [name, value] : key->Values(section))
                lines.push_back("  " + name + "=" + value);
        }
    }
    MemoFrm->SetLines(lines);
    MemoFrm->show();
}

void TAboutBox::FormMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    // The right button cycles through the three cursor series: 32 to 40 leads to 41, 41 and above
    // to 21, and below 32 back to 32.
    if (CursorNumber < 32)
        CursorNumber = 32;
    else if (CursorNumber >= 41)
        CursorNumber = 21;
    else
        CursorNumber = 41;
}

// The first timeout, half a second later, shows the text because HiddenBlink is 1; after that each
// timeout flips it. Timer1 then runs until FormClose.
void TAboutBox::HiddenClick()
{
    HiddenBlink = 1;
    Timer1->start();
}

void TAboutBox::Timer1Timer()
{
    Hidden->setText(HiddenBlink ? HiddenText : "");
    HiddenBlink = HiddenBlink ? 0 : 1;
}

void TAboutBox::Timer2Timer()
{
    // The about box keeps its cursors to itself: the screen's numbered slots hold
    // the map tools' cursors.
    setCursor(AboutCursor(CursorNumber));

    // At an end the direction turns without a step, so the end number stays for a second tick.
    const auto stepOrFlip = [this](int first, int last) {
        if (CursorForward) {
            if (CursorNumber == last)
                CursorForward = 0;
            else
                ++CursorNumber;
        } else {
            if (CursorNumber == first)
                CursorForward = 1;
            else
                --CursorNumber;
        }
    };
    if (CursorNumber >= 21 && CursorNumber <= 31) {
        stepOrFlip(21, 31);
    } else if (CursorNumber >= 32 && CursorNumber <= 39) {
        // CursorFrame runs from 1 to 8 and gives 32 to 39. It survives a change of series: back at
        // 32 with frame 5, the next number is 37.
        CursorFrame = static_cast<uint8_t>(CursorFrame % 8 + 1);
        CursorNumber = static_cast<uint8_t>(31 + CursorFrame);
    } else if (CursorNumber >= 41 && CursorNumber <= 79) {
        // At either end a coin toss may jump straight to the other end instead of stepping or
        // turning.
        const bool atEnd = CursorNumber == 41 || CursorNumber == 79;
        if (atEnd && QRandomGenerator::global()->bounded(2) == 1)
            CursorNumber = CursorNumber == 41 ? 79 : 41;
        else
            stepOrFlip(41, 79);
    }

    // The counter advances every 50 ms, but the icon changes on even counts: 0 shows icon 0, 30
    // shows icon 15. The tick at 32 just resets the counter.
    if (ImageCounter < 32) {
        if (ImageCounter % 2 == 0)
            setWindowIcon(ImageList1[ImageCounter / 2]);
        ++ImageCounter;
    } else {
        ImageCounter = 0;
    }
}

void TAboutBox::mousePressEvent(QMouseEvent* event)
{
    FormMouseDown(event->button());
    QDialog::mousePressEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OKButton && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // A character outside Latin-1 converts to 0 and is skipped. The event still goes on to the
        // button, which keeps its normal key handling.
        if (text.size() == 1 && text[0].toLatin1() != 0)
            OKButtonKeyPress(text[0].toLatin1());
    } else if (watched == Hidden && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        HiddenClick();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace torva
