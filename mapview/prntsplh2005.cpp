/*
 * Builds a frameless notice of fixed size from a raised panel and three labels, filled once in the
 * constructor.
 */
#include "mapview/prntsplh2005.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/StringConv.h"
#include "platform/VersionInfo.h"

namespace torva {

TPrintSplashForm* PrintSplashForm = nullptr;

namespace {

// The label is a child of parent, which deletes it, so the caller keeps only a plain pointer.
QLabel* NoticeLabel(QWidget* parent, const char* name, int top, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font("MS Sans Serif");
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(44, top, 265, height);
    return label;
}

} // namespace

TPrintSplashForm::TPrintSplashForm(QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("PrintSplashForm");
    setFixedSize(369, 187);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 369, 187);
    ProductName = NoticeLabel(panel, "ProductName", 16, 19);
    Version = NoticeLabel(panel, "Version", 40, 12);
    Comments = NoticeLabel(panel, "Comments", 92, 19);
    Comments->setWordWrap(true);
    Comments->setText("Printing...");

    // Both version texts are fetched between this load and FreeVersionInfo.
    LoadVersionInfo();
    ProductName->setText(ToQString(GetVersionString("ProductName")));
    Version->setText(ToQString(GetVersionLabel()));
    FreeVersionInfo();

    // Half the window's size off the screen's centre gives the top left corner: a centre of (959,
    // 539) gives (775, 446). Without a screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

TPrintSplashForm::~TPrintSplashForm()
{
    // A notice that the global no longer names leaves the pointer to another one intact.
    if (PrintSplashForm == this)
        PrintSplashForm = nullptr;
}

} // namespace torva
