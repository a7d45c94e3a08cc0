/*
 * Carries a window's outer rectangle between the settings store and the screen. Load fills it, the
 * Store methods refresh it from the live window, and the destructor writes it back, so the object
 * must be destroyed while RegObj is still set or the placement is lost. Client sizes are converted
 * with the current screen metrics.
 */
#include "core/uWindow.h"

#include <QWidget>

#include "core/uDebug.h"
#include "core/uFullScreen.h"
#include "core/uRegistry.h"
#include "platform/Checked.h"
#include "platform/NormalPlacement.h"
#include "platform/SystemSettings.h"

namespace torva {

namespace {

int32_t FrameWidth()
{
    return 2 * ScreenMetrics().DialogFrameX;
}

int32_t FrameHeight()
{
    const tScreenMetrics m = ScreenMetrics();
    return 2 * m.DialogFrameY + m.CaptionHeight;
}

} // namespace

tWindowDefObj::tWindowDefObj(const std::string& Name) : Name(Name)
{
    Trace("tWindowDefObj.Create");
}

tWindowDefObj::~tWindowDefObj()
{
    try {
        if (RegObj)
            RegObj->WriteWindow(Name, {Left, Top, Width, Height});
    } catch (const std::exception&) {
        // A destructor cannot report; the placement is simply not saved.
    }
    Trace("tWindowDefObj.Destroy");
}

void tWindowDefObj::Load()
{
    if (!RegObj)
        return;
    tWindowPlacement p;
    RegObj->ReadWindow(Name, p);
    Stored = RegObj->WindowPlaceStored(Name);
    // A size equal to the frame is refused too, since no client area would remain: with a frame of
    // 16, width 16 fails and 17 passes. One bad dimension discards the position as well.
    if (p.Width <= FrameWidth() || p.Height <= FrameHeight()) {
        p = DefaultWindowPlacement();
        Stored = false;
    }
    Left = p.Left;
    Top = p.Top;
    Width = p.Width;
    Height = p.Height;
}

void tWindowDefObj::SetClientWidth(int32_t W)
{
    // The sum is made in 64 bits so that a very large W cannot overflow before Narrow checks it.
    Width = Narrow<uint16_t>(static_cast<int64_t>(W) + FrameWidth());
}

void tWindowDefObj::SetClientHeight(int32_t H)
{
    Height = Narrow<uint16_t>(static_cast<int64_t>(H) + FrameHeight());
}

void tWindowDefObj::SetClientSize(uint16_t W, uint16_t H)
{
    ClientWidth = W;
    ClientHeight = H;
}

uint16_t tWindowDefObj::GetClientWidth() const
{
    // A width of 10 with a frame of 16 gives -6, which Narrow refuses instead of wrapping round.
    return Narrow<uint16_t>(static_cast<int32_t>(Width) - FrameWidth());
}

uint16_t tWindowDefObj::GetClientHeight() const
{
    return Narrow<uint16_t>(static_cast<int32_t>(Height) - FrameHeight());
}

void SetWindowAlpha(QWidget* Window, uint8_t Alpha)
{
    if (!Window)
        return;
    // Platforms without translucent top-level windows leave it unchanged.
    if (VirtualWindowSystem())
        return;
    // Maps 0..255 to Qt's 0.0..1.0; 51 gives 0.2.
    Window->setWindowOpacity(Alpha / 255.0);
}

void tWindowDefObj::StoreNormalPosition(const QWidget& Window)
{
    const QPoint corner = NormalGeometry(Window).Frame.topLeft();
    SetLeft(corner.x());
    SetTop(corner.y());
}

void tWindowDefObj::StoreNormalPlacement(const QWidget& Window)
{
    StoreNormalPosition(Window);
    const QSize client = NormalGeometry(Window).Client.size();
    SetClientWidth(client.width());
    SetClientHeight(client.height());
}

} // namespace torva
