#pragma once
// The contour query: the depth contour nearest a click on the map, kept as screen
// points so that the map window can make it blink and restore it.
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace torva {

// What the contour query needs of the map window beyond its drawing target and image
// size (core/uMapWindow.h). The map window installs it while it exists.
class IContourQueryWindow {
public:
    virtual ~IContourQueryWindow() = default;
    // The pixel of the last press (MousePoint).
    virtual QPoint MousePoint() const = 0;
    // Starts or stops the blink timer (Timer1).
    virtual void SetBlinkTimer(bool Enabled) = 0;
    // The widget that holds the map image (at its top-left corner); the depth label
    // is placed on it and owned by it.
    virtual QWidget* MapImageParent() const = 0;
};
IContourQueryWindow* ContourQueryWindow();
void InstallContourQueryWindow(IContourQueryWindow* window);

class tContourObj {
public:
    static constexpr int32_t MaxPoints = 6400;

    tContourObj();
    virtual ~tContourObj();  // frees DepthLabel
    tContourObj(const tContourObj&) = delete;
    tContourObj& operator=(const tContourObj&) = delete;

    std::string FileName;        // the tile the line came from
    std::vector<QPoint> Points;  // the line in map pixels (without drawing-target offsets)
    int32_t Group = 0;           // the line's code group in the tile
    uint16_t Count = 0;          // points of the line; 0 while nothing was found
    int32_t Column = 0, Row = 0; // the tile cell that holds the line
    uint32_t Colour = 0;         // the group's own pen colour, to restore the line
    uint8_t Style = 0;
    QPointer<QLabel> DepthLabel; // the depth caption beside the click

    // Draws the line on the map window's drawing target in Colour.
    void Draw(uint32_t Colour);
};

// The line of the last contour query, or nullptr.
extern tContourObj* QueryContour;

// Ends the last query: stops the blink, draws the line again in its own colour, frees
// the label and the object, and clears QueryContour. Nothing when there is none.
void FreeQueryContour();

}  // namespace torva
