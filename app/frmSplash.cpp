/*
 * Shows a picture window whose opacity is driven from code: a paint queues the fade-in, and a
 * close runs the fade-out before it is accepted. Both fades wait in nested event loops, so further
 * paints and closes can arrive while a fade is still on the call stack. Three flags settle these
 * overlaps: a queued or running fade absorbs new paints, and a close ends a running fade-in.
 */
#include "app/frmSplash.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/StringConv.h"
#include "platform/VersionInfo.h"

namespace torva {

TSplashFrm* SplashFrm = nullptr;

namespace {

// 127 steps of 2 ms: each fade takes about a quarter of a second.
constexpr int kFadeStepMs = 2;
constexpr int kFadeSteps = 127;

// The picture: a sea-floor gradient with the program's name.
QPixmap SplashPicture(int width, int height)
{
    QPixmap picture(width, height);
    QPainter painter(&picture);
    QLinearGradient sea(0, 0, 0, height);
    sea.setColorAt(0.0, QColor(160, 210, 240));
    sea.setColorAt(0.45, QColor(30, 90, 170));
    sea.setColorAt(1.0, QColor(5, 15, 60));
    painter.fillRect(picture.rect(), sea);
    painter.setPen(QColor(255, 255, 255));
    QFont title = painter.font();
    title.setPointSize(34);
    title.setBold(true);
    painter.setFont(title);
    // The title is centred in the upper two thirds and the version label sits below it: for a
    // height of 398 the box ends at 265, while the label starts at 400 * 2 / 3 = 266 in the
    // window.
    painter.drawText(QRect(0, 0, width, height * 2 / 3), Qt::AlignCenter, QStringLiteral("TORVA Digital Atlas"));
    return picture;
}

} // namespace

TSplashFrm::TSplashFrm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("SplashFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setGeometry(1, 1, ClientWidth - 2, ClientHeight - 2);
    picture->setPixmap(SplashPicture(ClientWidth - 2, ClientHeight - 2));

    lblVersion = new QLabel(QStringLiteral("Version "), this);
    lblVersion->setObjectName("lblVersion");
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setStyleSheet(QStringLiteral("color: white;"));
    lblVersion->setGeometry(0, ClientHeight * 2 / 3, ClientWidth, 30);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    SplashFrm = this;
    FormCreate();
}

TSplashFrm::~TSplashFrm()
{
    if (SplashFrm == this)
        SplashFrm = nullptr;
}

void TSplashFrm::FormCreate()
{
    // Transparent before the first show, so the window does not flash at full opacity ahead of the
    // fade.
    SetWindowAlpha(0);
    LoadVersionInfo();
    lblVersion->setText(lblVersion->text() + ToQString(GetVersionLabel()));
    FreeVersionInfo();
}

void TSplashFrm::SetWindowAlpha(int alpha)
{
    alpha_ = alpha;
    setWindowOpacity(alpha / 255.0);
}

void TSplashFrm::FadeStep(int alpha)
{
    SetWindowAlpha(alpha);
    // The local loop keeps the window repainting during the wait; the timer ends it. A close
    // delivered here runs its whole fade-out inside this call.
    QEventLoop pending;
    QTimer::singleShot(kFadeStepMs, &pending, &QEventLoop::quit);
    pending.exec();
}

void TSplashFrm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The fade processes events: it runs after the paint, not inside it.
    if (fadingIn_ || fadingOut_ || fadeQueued_)
        return;
    // Paints that arrive before the queued call is delivered share that one call.
    fadeQueued_ = true;
    QMetaObject::invokeMethod(this, &TSplashFrm::FormPaint, Qt::QueuedConnection);
}

void TSplashFrm::FormPaint()
{
    // Cleared even when the call returns early, or later paints could never queue a fade. If the
    // program calls this directly while a queued call is pending, that call arrives inside the
    // fade and returns at the test below.
    fadeQueued_ = false;
    if (fadingIn_ || fadingOut_)
        return;
    fadingIn_ = true;
    for (int k = 1; k <= kFadeSteps && !fadingOut_; ++k)
        FadeStep(2 * k);
    fadingIn_ = false;
}

void TSplashFrm::closeEvent(QCloseEvent* event)
{
    // A close while the window fades out is the same close.
    if (fadingOut_) {
        // Ignored so that this inner close does not delete the window under the outer fade that is
        // still running.
        event->ignore();
        return;
    }
    fadingOut_ = true;
    for (int k = kFadeSteps; k >= 0; --k)
        FadeStep(2 * k);
    // fadingOut_ stays set, so no later paint starts a fade-in on a window that is about to be
    // deleted.
    event->accept();
}

} // namespace torva
