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

#include "app/ProgramIcons.h"
#include "core/uDebug.h"
#include "data/uNetCDFObj.h"
#include "data/uVirtualGrid.h"
#include "mapview/uMemoFrm.h"
#include "platform/Settings.h"
#include "platform/StringConv.h"
#include "platform/VersionInfo.h"

namespace torva {

std::function<int(TAboutBox&)> ExecuteAboutBox = [](TAboutBox& box) { return box.exec(); };

namespace {

constexpr int PanelWidth = 320;
constexpr int TextLeft = 72;
constexpr const char* HiddenText = "Charting the deep, one sounding at a time";

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, label->fontMetrics().height() + 2);
    return label;
}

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
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    label.setGeometry((panel.width() - width) >> 1, label.y(), width, label.height());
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
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), group);
    return digits + " KB";
}

TAboutBox::TAboutBox(QWidget* Owner) : QDialog(Owner)
{
    Trace("TAboutBox.Create");
    setObjectName("AboutBox");
    setWindowTitle("About");

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(8, 8, PanelWidth, 200);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(10, 10, 52, 52);
    Image1->setPixmap(AtlasIcon(0).pixmap(48, 48));

    const int textWidth = PanelWidth - TextLeft - 8;
    ProductName = AddLabel(Panel1, "ProductName", "", TextLeft, 10, textWidth);
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = AddLabel(Panel1, "Version", "Software Interface v", TextLeft, 30, textWidth);
    CompanyName = AddLabel(Panel1, "CompanyName", "", TextLeft, 50, textWidth);
    LegalCopyRight = AddLabel(Panel1, "LegalCopyRight", "", TextLeft, 70, textWidth);
    Copyright = AddLabel(Panel1, "Copyright", "A desktop atlas of the ocean floor", TextLeft, 90, textWidth);
    Hidden = AddLabel(Panel1, "Hidden", "", TextLeft, 110, textWidth);
    Hidden->installEventFilter(this);

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 136, PanelWidth - 16, 2);
    lblGridVer = AddLabel(Panel1, "lblGridVer", "Grid File v", 8, 146, PanelWidth - 16);
    OS = AddLabel(Panel1, "OS", "", 8, 166, PanelWidth - 16);
    PhysMem = AddLabel(Panel1, "PhysMem", "Memory Available to Windows:", 8, 186, PanelWidth - 16);

    OKButton = new QPushButton("&Ok", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    OKButton->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(50);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    for (int i = 0; i < AtlasIconFrames; ++i)
        ImageList1[static_cast<size_t>(i)] = AtlasIcon(i);
    setWindowIcon(ImageList1[0]);

    FormCreate();
    Timer2->start();
}

TAboutBox::~TAboutBox()
{
    FormClose();
    Trace("TAboutBox.Destroy");
}

void TAboutBox::FormCreate()
{
    KeyName.clear();
    ImageCounter = 0;
    SetPanelBottom(Hidden->geometry().bottom() + 1 + 2);

    LoadVersionInfo();
    OS->setText(ToQString(GetOSName()));
    CentreInPanel(*OS, *Panel1);
    PhysMem->setText(PhysMem->text() + ToQString(MemoryText(PhysicalMemoryKilobytes())));
    CentreInPanel(*PhysMem, *Panel1);
    ProductName->setText(ToQString(GetVersionString("ProductName")));
    Version->setText(Version->text() + ToQString(GetVersionLabel()));
    CompanyName->setText(ToQString(GetVersionString("CompanyName")));
    LegalCopyRight->setText(ToQString(GetVersionString("LegalCopyright")));
    FreeVersionInfo();

    if (const auto* grid = dynamic_cast<const tNetCDFObj*>(GlobalGrid))
        lblGridVer->setText(lblGridVer->text() + ToQString(grid->Source));
    // A long source text wraps; the system and memory lines follow it.
    lblGridVer->setWordWrap(true);
    lblGridVer->setAlignment(Qt::AlignHCenter);
    lblGridVer->resize(lblGridVer->width(), lblGridVer->heightForWidth(lblGridVer->width()));
    OS->move(OS->x(), lblGridVer->geometry().bottom() + 5);
    PhysMem->move(PhysMem->x(), OS->geometry().bottom() + 5);

    CursorForward = 1;
    CursorNumber = 32;
    CursorFrame = 0;
}

void TAboutBox::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    Timer1->stop();
    Timer2->stop();
    unsetCursor();
    if (MemoFrm && MemoFrm->parent() == this)
        CloseMemoFrm();
}

bool TAboutBox::LongForm() const
{
    return Panel1->height() != Hidden->geometry().bottom() + 1 + 2;
}

void TAboutBox::SetPanelBottom(int Bottom)
{
    Panel1->resize(Panel1->width(), Bottom);
    const int buttonTop = Panel1->geometry().bottom() + 1 + 10;
    const int buttonWidth = 75;
    OKButton->setGeometry((width() > 0 ? Panel1->x() + (Panel1->width() - buttonWidth) / 2 : 0), buttonTop,
                          buttonWidth, 25);
    setFixedSize(Panel1->x() + Panel1->width() + 8, OKButton->geometry().bottom() + 1 + 10);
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
    if (CursorNumber < 32)
        CursorNumber = 32;
    else if (CursorNumber >= 41)
        CursorNumber = 21;
    else
        CursorNumber = 41;
}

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
        CursorFrame = static_cast<uint8_t>(CursorFrame % 8 + 1);
        CursorNumber = static_cast<uint8_t>(31 + CursorFrame);
    } else if (CursorNumber >= 41 && CursorNumber <= 79) {
        const bool atEnd = CursorNumber == 41 || CursorNumber == 79;
        if (atEnd && QRandomGenerator::global()->bounded(2) == 1)
            CursorNumber = CursorNumber == 41 ? 79 : 41;
        else
            stepOrFlip(41, 79);
    }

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
        if (text.size() == 1 && text[0].toLatin1() != 0)
            OKButtonKeyPress(text[0].toLatin1());
    } else if (watched == Hidden && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        HiddenClick();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace torva
