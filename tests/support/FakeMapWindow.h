#pragma once
// A map window for tests: a map image of a given size with its canvas, a drawing
// target pointing at it, installed as the map window while the fake lives. PrintTo
// points the drawing target elsewhere, as printing does.
#include <QImage>

#include "core/uMapWindow.h"
#include "platform/Canvas.h"

namespace torva::test {

class FakeMapWindow : public IMapWindow {
public:
    FakeMapWindow(int width, int height)
        : Image(width, height, QImage::Format_RGB32), Canvas(&Image)
    {
        Image.fill(Qt::white);
        ShowOnScreen();
        InstallMapWindow(this);
    }
    ~FakeMapWindow() override { InstallMapWindow(nullptr); }

    tCanvasClass& DrawTarget() override { return Target; }
    const tCanvasClass& DrawTarget() const override { return Target; }
    int MapImageWidth() const override { return Image.width(); }
    int MapImageHeight() const override { return Image.height(); }
    TCanvas* MapImageCanvas() const override { return const_cast<TCanvas*>(&Canvas); }
    QRect StoredFrame() const override { return Stored; }

    // The drawing target is the map image, origin 0, 96 pixels per inch.
    void ShowOnScreen()
    {
        Target.SetCanvas(&Canvas);
        SetTarget(Image.width(), Image.height(), 0, 0);
    }
    // The drawing target is `page` with the given drawing area.
    void PrintTo(TCanvas& page, int width, int height, int xOffset = 0, int yOffset = 0)
    {
        Target.SetCanvas(&page);
        SetTarget(width, height, xOffset, yOffset);
    }

    QImage Image;
    TCanvas Canvas;
    tCanvasClass Target;
    QRect Stored; // the frame the window opens at; none

private:
    void SetTarget(int width, int height, int xOffset, int yOffset)
    {
        Target.SetWidth(width);
        Target.SetHeight(height);
        Target.SetPixelsPerInchX(96);
        Target.SetPixelsPerInchY(96);
        Target.SetXOffset(xOffset);
        Target.SetYOffset(yOffset);
    }
};

} // namespace torva::test
