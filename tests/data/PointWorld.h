#pragma once
// A chart on an area, an equidistant projection and a map window that is a widget
// (with the sheet labels "Label1" .. "Label27"), for the point files and the sheets.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "ChartWorld.h"
#include "platform/Colour.h"
#include "support/FakeMapWindow.h"

namespace torva::test {

// The shared fake map window as a widget, with the sheet labels.
class WidgetMapWindow : public QWidget, public FakeMapWindow {
public:
    WidgetMapWindow(int width, int height) : FakeMapWindow(width, height)
    {
        resize(width, height);
        for (int i = 1; i <= 27; ++i) {
            auto* label = new QLabel(this);
            label->setObjectName(QString("Label%1").arg(i));
            label->hide();
        }
    }
    QLabel* Label(int i) const { return findChild<QLabel*>(QString("Label%1").arg(i)); }
    // The colour of a pixel of the map image as 00BBGGRR.
    uint32_t At(int x, int y)
    {
        Canvas.Release();
        return FromQColor(Image.pixelColor(x, y));
    }
};

class PointWorld : public ChartWorld {
public:
    // The map shows West..East x South..North on a width x height image.
    PointWorld(double West, double South, double East, double North, int width, int height)
        : ChartWorld(West, South, East, North, "0001     0 coastline 1\r\n"),
          Window(std::make_unique<WidgetMapWindow>(width, height))
    {
        FitProjection();
    }
    ~PointWorld() { FreeProjection(); }

    QPoint Pixel(double Lon, double Lat) const
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }

    std::unique_ptr<WidgetMapWindow> Window;
};

} // namespace torva::test
