#pragma once
// The chart world with the depth codes of the tiles, an equidistant projection and a
// fake map window with an image, for the vector plotting and the contour query.
#include <QImage>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/uCanvas.h"
#include "core/uChart.h"
#include "core/uMapWindow.h"
#include "core/uProjection.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "data/uContour.h"
#include "data/uVectorCanvas.h"
#include "platform/Canvas.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "ChartWorld.h"
#include "support/FakeMapWindow.h"
#include "vectile/VecTileWriter.h"

namespace torva::test {

// Records what the plotting draws, one text per call.
class RecordingCanvas : public tVectorCanvas {
public:
    void SetPen(uint32_t Colour) override { Ops.push_back("pen " + Hex(Colour)); }
    void MoveTo(int32_t X, int32_t Y) override { Ops.push_back("M" + Pt(X, Y)); }
    void LineTo(int32_t X, int32_t Y) override { Ops.push_back("L" + Pt(X, Y)); }
    void SetPixel(int32_t X, int32_t Y) override { Ops.push_back("P" + Pt(X, Y)); }
    void Symbol(int32_t X, int32_t Y, int32_t Symbol, uint32_t Colour) override
    {
        Ops.push_back("S" + Pt(X, Y) + " #" + std::to_string(Symbol) + " " + Hex(Colour));
    }
    bool IsPrinter() const override { return false; }

    // The drawing calls without the pen changes.
    std::vector<std::string> Strokes() const
    {
        std::vector<std::string> out;
        for (const std::string& op : Ops)
            if (op.rfind("pen ", 0) != 0) out.push_back(op);
        return out;
    }
    std::vector<std::string> Ops;

    static std::string Pt(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string Hex(uint32_t c)
    {
        char b[16];
        std::snprintf(b, sizeof b, "%06X", c);
        return b;
    }
};

// The map window of the shared fake, with what the contour query needs besides.
class VectorMapWindow : public FakeMapWindow, public IContourQueryWindow {
public:
    VectorMapWindow(int width, int height) : FakeMapWindow(width, height) { Parent.resize(width, height); }

    QPoint MousePoint() const override { return Mouse; }
    void SetBlinkTimer(bool Enabled) override { Blinking = Enabled; }
    QWidget* MapImageParent() const override { return const_cast<QWidget*>(&Parent); }

    QWidget Parent;
    QPoint Mouse;
    bool Blinking = false;
};

// Depth codes of the world: coastline, four contours (1000 disabled), three ice codes.
inline const char* WorldDepthCodes()
{
    return "0001     0 coastline 1\r\n"
           "0002   200 contour   1\r\n"
           "0003  1000 contour   0\r\n"
           "0004  2000 contour   1\r\n"
           "0005  3000 contour   1\r\n"
           "0006 22010 ice       1\r\n"
           "0007 22030 ice       1\r\n"
           "0008 22050 ice       1\r\n";
}

class VectorTestWorld : public ChartWorld {
public:
    // The map shows West..East x South..North on a width x height image.
    VectorTestWorld(double West, double South, double East, double North, int width, int height)
        : ChartWorld(West, South, East, North, WorldDepthCodes()), Window(width, height)
    {
        InstallContourQueryWindow(&Window);
        FitProjection();
    }
    ~VectorTestWorld()
    {
        FreeQueryContour();
        FreeProjection();
        InstallContourQueryWindow(nullptr);
    }

    // Saves a tile into a tile folder beneath the program directory.
    void Save(const vectile::VecTileWriter& tile, const std::string& folder, const std::string& name) const
    {
        std::filesystem::create_directories(Path(folder));
        tile.Save(Path(folder) + "/" + name + ".VEC");
    }
    tDepthObj& Entry(int k) { return CurrentChart->Depths->Items[static_cast<size_t>(k)]; }

    VectorMapWindow Window;  // installed as the map window while it lives
};

}  // namespace torva::test
