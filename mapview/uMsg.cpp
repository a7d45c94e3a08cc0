/*
 * Shows a small fixed-size window with a message, centred on the primary screen, while its caller
 * works. The constructor sets the default text and takes the width from it, so a text set later is
 * centred within that same width. Closing deletes the window, and the destructor then drops the
 * global pointer.
 */
#include "mapview/uMsg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/StringConv.h"

namespace torva {

TqxvMsg* qxvMsg = nullptr;

namespace {

constexpr int DefinedWidth = 241;
constexpr int DefinedHeight = 50;
const char* const DefinedMessage = "The chart is being created";

// The desktop's message font.
QFont MessageFont()
{
    return QGuiApplication::font();
}

} // namespace

TqxvMsg::TqxvMsg(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("qxvMsg");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Updating...");
    Panel1 = new QLabel(QString::fromLatin1(DefinedMessage), this);
    Panel1->setObjectName("Panel1");
    Panel1->setAlignment(Qt::AlignCenter);

    // FormCreate
    const QFont font = MessageFont();
    setFont(font);
    // A default message 150 pixels wide gives a window 300 wide; the constant width serves only
    // when the measured width is 0.
    const int width = 2 * QFontMetrics(font).horizontalAdvance(Panel1->text());
    setFixedSize(width > 0 ? width : DefinedWidth, DefinedHeight);
    Panel1->setGeometry(0, 0, this->width(), this->height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(this->width() / 2, this->height() / 2));
    }
}

TqxvMsg::~TqxvMsg()
{
    // A pointer that already names another notice is left alone.
    if (qxvMsg == this)
        qxvMsg = nullptr;
}

void TqxvMsg::SetMessage(const std::string& Text)
{
    Panel1->setText(ToQString(Text));
}

void TqxvMsg::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // Pending events run here, so that what the notice covered can repaint before the caller goes
    // on.
    QCoreApplication::processEvents();
}

} // namespace torva
