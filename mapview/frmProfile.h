#pragma once
// The profile window: the bathymetric cross-section along the profile tool's line
// (ProfileLine), with a height axis on both sides and a label under every vertex.
// The window lays itself out for the screen or the printer, keeps its placement
// "Profile", prints, saves its image as a Windows bitmap and copies it.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/PrintJob.h"
#include "core/uCanvas.h"
#include "platform/Canvas.h"

namespace torva {

class TImage;
class tProfileObj;
class tWindowDefObj;

class TProfileFrm : public QWidget {
    Q_OBJECT
public:
    // FormCreate. `Owner` is the main window.
    explicit TProfileFrm(QWidget* Owner = nullptr);
    // FormDestroy.
    ~TProfileFrm() override;

    // Components: the visible image filling the client area, and the work bitmap
    // (one column per sample) the section is built in.
    TImage* ProfileImage = nullptr;
    QImage Image1;

    // Fields.
    uint16_t LeftMargin = 0;
    uint16_t TickLength = 0;
    uint16_t PrintHeight = 0;
    uint16_t PrintWidth = 0;
    bool DragFullWindows = false;
    bool Printing = false;
    double MetresPerPixel = 1;
    uint16_t MaxHeight = 0;
    uint16_t MaxDepth = 0;
    uint16_t TopMargin = 0;
    uint16_t BottomMargin = 0;
    std::unique_ptr<tWindowDefObj> WindowDef;
    std::unique_ptr<tCanvasClass> DrawTarget;
    // 0 during creation, 1 afterwards.
    int32_t Tag = 0;

    // Margins, scale and drawing target for the screen or the printer.
    void CalcLayout(bool Printing);
    // Both height axes with ticks and labels.
    void DrawDepthAxis();
    // Samples the rubber segment from the line's last vertex to (Lon, Lat) and
    // redraws the section, the bottom strip and the labels.
    void UpdateProfile(double Lon, double Lat);
    // Takes the samples of the line's fixed segments again, one a pixel as the map now
    // shows the line; the rubber segment has none until the next UpdateProfile.
    void SampleFixedSegments();
    // The map tool's reset when a click starts a new profile line: drawing target
    // and image to the client size, the scale from the grid view's range, the
    // background and the axes.
    void StartNewLine();
    // Fills ProfileImage with the chart's background colour.
    void FillBackground();
    // File commands.
    void PrintProfile();
    void SaveAsBitmap();
    void CopyToClipboard();

    // The canvas of ProfileImage's bitmap.
    TCanvas& ProfileCanvas() { return *profileCanvas_; }
    // MaxHeight + MaxDepth.
    int32_t Range() const { return int32_t{MaxHeight} + MaxDepth; }
    // The y of a stored sample (a depth, positive below sea level).
    int32_t SampleY(int32_t Depth) const;

    // Event handlers.
    void FormActivate();
    void FormResize();
    void FormClose();
    void WMEnterSizeMove();
    void WMExitSizeMove();
    void WMMove();
    // The largest, smallest and maximised placement (WMGetMinMaxInfo).
    struct tMinMaxInfo {
        QPoint MaxPosition;
        QSize MaxTrackSize;
        QSize MinTrackSize;
    };
    static tMinMaxInfo MinMaxInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetImageSize(int Width, int Height);
    // The tracking sizes of MinMaxInfo as the client's smallest and largest size; the
    // largest takes in the work area, so that a window manager can maximise the window.
    void ApplySizeLimits();
    void PointTargetAtScreen();
    void DrawSection();
    void DrawVertexLabels(double Lon, double Lat);
    void DrawPage();
    // A label of two lines centred on x under the section.
    void LabelOut(int32_t X, const std::string& First, const std::string& Second);

    std::unique_ptr<TCanvas> profileCanvas_;
    std::unique_ptr<TPrintJob> printJob_; // while printing
    bool resizeAttached_ = true;
    bool closed_ = false;
};

// The one profile window, or nil.
extern TProfileFrm* ProfileFrm;

// Closes the profile window when one is open.
void CloseProfileWindow();
// Fills the map window's CloseProfileWindow link and the redraw's profile entries.
void InstallProfileWindowLinks();

// The map window's position texts (longitude first, hemisphere letters, the
// cursor-position format). Installed by the map window; unset, both are decimal
// degrees.
extern std::function<void(double Lon, double Lat, std::string& LonText, std::string& LatText)>
    ProfileLatLonText;
// The two lines under vertex V: with the chart's ProfileDistance, for V > 1 except
// the last vertex of a finished line, the distance from vertex 1 ("%10.3f", blanks
// kept) and "Nautical Miles"; otherwise the latitude and longitude texts without
// leading blanks.
void ProfileVertexLabel(const tProfileObj& Line, int32_t V, double NauticalMiles, std::string& First,
                        std::string& Second);
// The axis tick step in metres for a range R and a scale, with "A" TextHeight high.
int32_t ProfileTickStep(int32_t R, double MetresPerPixel, int32_t TextHeight);

} // namespace torva
