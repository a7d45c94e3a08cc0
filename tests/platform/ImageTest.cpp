// The image control: the pointer followed without a button, a press where the pointer
// was not seen moving, and what a canvas draws on its picture repainted on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Image.h"

using namespace torva;

namespace {

// Records the signals as text in the order they arrive, so a test can compare moves and presses in
// one list, and gathers the areas repainted.
struct Recorded : TImage {
    std::vector<std::string> Events;
    QRegion Painted;
    Recorded()
    {
        // Connected in the constructor, so events sent right after construction are recorded too.
        connect(this, &TImage::MouseMove, this,
                [this](Qt::KeyboardModifiers, int x, int y) { Events.push_back("move " + Where(x, y)); });
        connect(this, &TImage::MouseDown, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { Events.push_back("down " + Where(x, y)); });
    }
    static std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Regions add up over several paint events, since Qt may split or join repaints; a test
        // empties Painted to start afresh.
        Painted += event->region();
        TImage::paintEvent(event);
    }
};

void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent delivers before it returns, so the recorded list is complete without running the
    // event loop.
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(Image, FollowsThePointerWithoutAButtonAndMovesBeforeAPressElsewhere)
{
    Recorded image;
    image.SetPictureSize(40, 30);
    image.resize(40, 30);
    Send(image, QEvent::MouseMove, {3, 4}, Qt::NoButton, Qt::NoButton);
    Send(image, QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton, Qt::LeftButton);
    Send(image, QEvent::MouseButtonRelease, {3, 4}, Qt::LeftButton, Qt::NoButton);
    // A press where no move put the pointer is first a move there.
    Send(image, QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton, Qt::LeftButton);
    // The first press follows a move to the same point and adds no second one; the press at 20,10
    // does.
    EXPECT_EQ(image.Events, (std::vector<std::string>{"move 3,4", "down 3,4", "move 20,10", "down 20,10"}));
}

TEST(Image, WhatACanvasDrawsOnThePictureIsRepainted)
{
    Recorded image;
    image.SetPictureSize(60, 40);
    image.resize(60, 40);
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    // The paints that come with showing the window are let through first, then forgotten;
    // otherwise they would cover both points checked below.
    QCoreApplication::processEvents();
    image.Painted = QRegion();
    {
        TCanvas canvas(&image.Picture());
        canvas.MoveTo(40, 5);
        canvas.LineTo(50, 30);
    }
    // Halfway along the line from 40,5 to 50,30 lies 45,17.5, so this pixel is in the changed
    // area. The one at 5,35 is far from it and shows that the whole picture is not repainted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image.Painted.contains(QPoint(45, 17)); }));
    EXPECT_FALSE(image.Painted.contains(QPoint(5, 35)));
}
