#pragma once
// What the geography needs of the map window: its drawing target, the size of its map
// image and the inside test. The map window implements this interface and installs
// itself while it exists; with none installed there is no map window.
#include <QRect>

#include <cstdint>

#include "core/uCanvas.h"

namespace torva {

class IMapWindow {
public:
    virtual ~IMapWindow() = default;
    // The window's drawing target: the map image on screen, the page while printing.
    virtual tCanvasClass& DrawTarget() = 0;
    virtual const tCanvasClass& DrawTarget() const = 0;
    // The map image's size in pixels and its canvas.
    virtual int MapImageWidth() const = 0;
    virtual int MapImageHeight() const = 0;
    virtual TCanvas* MapImageCanvas() const = 0;

    // The frame the window opens at: its stored place with its last outer size; empty
    // where none is known. The map is sized for the monitor it lies on (MapWorkArea).
    virtual QRect StoredFrame() const { return {}; }

    // The map is being printed: the drawing target does not draw on the map image.
    bool Printing() const { return DrawTarget().GetCanvas() != MapImageCanvas(); }
    // 0 <= X <= width - 1 and 0 <= Y <= height - 1 of the drawing target.
    bool InsideMap(int32_t X, int32_t Y) const
    {
        const tCanvasClass& t = DrawTarget();
        return X >= 0 && Y >= 0 && X <= t.GetWidth() - 1 && Y <= t.GetHeight() - 1;
    }
};

// The open map window, or nullptr while none exists.
IMapWindow* MapWindow();
// Installs `window` (not owned); nullptr when it closes.
void InstallMapWindow(IMapWindow* window);

} // namespace torva
