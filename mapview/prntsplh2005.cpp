#include "mapview/prntsplh2005.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "platform/StringConv.h"
#include "platform/VersionInfo.h"

namespace torva {

TPrintSplashForm* PrintSplashForm = nullptr;

namespace {

QLabel* NoticeLabel(QWidget* parent, const char* name, int top, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font("MS Sans Serif");
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setGeometry(44, top, 265, height);
    return label;
}

// The decorative pictures: a sheet leaving a printer, and a globe.
QPixmap PrinterPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(width * 0.25, height * 0.08, width * 0.5, height * 0.45));
    for (int i = 1; i <= 4; ++i)
        p.drawLine(QPointF(width * 0.32, height * (0.1 + 0.08 * i)), QPointF(width * 0.68, height * (0.1 + 0.08 * i)));
    p.setBrush(QColor(128, 128, 128));
    p.drawRoundedRect(QRectF(width * 0.05, height * 0.45, width * 0.9, height * 0.3), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(width * 0.2, height * 0.7, width * 0.6, height * 0.25));
    return picture;
}

QPixmap GlobePicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF globe(4, 4, size - 8, size - 8);
    p.setPen(QPen(QColor(0, 0, 96), 2));
    p.setBrush(QColor(64, 128, 208));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    for (const double f : {0.25, 0.5, 0.75})
        p.drawEllipse(QRectF(globe.center().x() - globe.width() * f / 2, globe.top(), globe.width() * f, globe.height()));
    for (const double f : {0.25, 0.5, 0.75}) {
        const double y = globe.top() + globe.height() * f;
        p.drawLine(QPointF(globe.left() + 6, y), QPointF(globe.right() - 6, y));
    }
    return picture;
}

QLabel* Picture(QWidget* parent, const char* name, const QRect& geometry, const QPixmap& pixmap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(geometry);
    label->setPixmap(pixmap);
    label->lower(); // beneath the texts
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
    Comments->setAttribute(Qt::WA_TranslucentBackground);
    Image1 = Picture(panel, "Image1", QRect(4, 48, 97, 125), PrinterPicture(97, 125));
    Image2 = Picture(panel, "Image2", QRect(248, 54, 113, 113), GlobePicture(113));

    LoadVersionInfo();
    ProductName->setText(ToQString(GetVersionString("ProductName")));
    Version->setText(ToQString(GetVersionLabel()));
    FreeVersionInfo();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

TPrintSplashForm::~TPrintSplashForm()
{
    if (PrintSplashForm == this)
        PrintSplashForm = nullptr;
}

} // namespace torva
