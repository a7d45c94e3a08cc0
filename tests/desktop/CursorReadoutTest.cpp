// The cursor read-out on the map after the map changed under a pointer that stood
// still: on the screen and on the printed page it is the position and depth under the
// pointer on the map now drawn, or nothing while the pointer is not over the map or
// another window lies above the map there.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>

#include "OnADesktop.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "mapview/KeyDock.h"
#include "mapview/uMemoFrm.h"
#include "platform/MenuItems.h"
#include "support/BlankImage.h"
#include "support/PdfPrinter.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

namespace torva::test {
namespace {

class CursorReadout : public OnADesktop {
protected:
    QString Readout() const { return MapFrm->LatLonPos->text(); }
    // The point of the screen at fractions of the map image.
    QPoint OnMap(double Fx, double Fy)
    {
        const QWidget& image = *MapFrm->MapImage;
        return OnScreen(image, Within(image, Fx, Fy)).value_or(QPoint());
    }
    // A click on a button of the main window, brought to the front first: the map may
    // cover its toolbar.
    void Click(const char* Control)
    {
        desktop_.Activate(Id(window_.get()));
        ASSERT_TRUE(Settled([this] { return desktop_.Active() == Id(window_.get()); }));
        ASSERT_TRUE(ClickOn(*window_->Control(Control))) << Control;
    }
    // The pointer moved to At over the map, and the read-out is what it shows once the
    // program has had the pointer there.
    QString ReadoutAt(QPoint At)
    {
        desktop_.MovePointer(At);
        EXPECT_TRUE(Settled([&] { return desktop_.Pointer() == At && MapFrm->MapImage->underMouse(); }))
            << "the pointer over the map at " << At.x() << "," << At.y();
        return Readout();
    }
    bool Redrawn() const { return MapFrm != nullptr && MapFrm->isVisible() && !MapFrm->Redrawing; }

    // The words of the map printed through the Print button onto a PDF file.
    QStringList PrintedWords(const QString& Name)
    {
        const QString pdf = out_.filePath(Name + ".pdf");
        {
            const PdfPrinter printer(pdf, 300);
            Click("PrintSpdBtn");
            EXPECT_TRUE(Settled([&] { return QFileInfo(pdf).size() > 0; }));
        }
        QStringList words;
        for (const PdfWord& word : PdfWords(pdf))
            words << word.Text;
        return words;
    }

    ScriptedDialogs dialogs_;
    QTemporaryDir out_;
};

TEST_F(CursorReadout, AfterTheMapChangesTheReadoutIsOfTheNewMapOnTheScreenAndInPrint)
{
    if (!PdfWordsReadable())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Click("CurPosSpdBtn");
    ASSERT_TRUE(Settled([] { return CurrentChart->CursorOnMap && MapFrm->LatLonPos->isVisible(); }));

    // What the user does with the read-out shown; where the pointer is then.
    struct Case {
        const char* Name;
        std::function<QString()> Act; // returns the read-out just before the map changes
        bool PointerOnMap;
    };
    const QPoint corner = OnMap(0.3, 0.3);
    const QPoint pointer = OnMap(0.6, 0.6);
    const Case cases[] = {
        {"a zoom box",
         [&] {
             Click("sbZoomIn");
             EXPECT_TRUE(Settled([] { return MapFrm->ZoomState == 1; }));
             desktop_.Click(corner);
             EXPECT_TRUE(Settled([] { return MapFrm->ZoomState == 2; }));
             const QString before = ReadoutAt(pointer);
             desktop_.Click(pointer);
             EXPECT_TRUE(Settled([this] { return CurrentChart->Area->HasPrevious() && Redrawn(); }));
             return before;
         },
         true},
        // The window manager may place a map after its redraw read the pointer.
        {"the map moved under the pointer",
         [&] {
             const QString before = ReadoutAt(pointer);
             const QRect frame = desktop_.Frame(Id(MapFrm)).value_or(QRect());
             desktop_.MoveFrame(Id(MapFrm), frame.topLeft() + QPoint(31, 17));
             // Moved, as the X server and Qt have it.
             EXPECT_TRUE(Settled([&] {
                 const std::optional<QRect> moved = Placed(MapFrm);
                 return moved && moved->topLeft() != frame.topLeft();
             }));
             return before;
         },
         true},
        {"a redraw from the main window",
         [&] {
             const QString before = ReadoutAt(pointer);
             Click("GraticuleSpdBtn");
             EXPECT_TRUE(Settled([this] { return !MenuItems().Checked("DisplayGraticule") && Redrawn(); }));
             return before;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString before = c.Act();
        ASSERT_FALSE(before.isEmpty());
        const QString shown = Readout();
        const QImage shownLabel = MapFrm->LatLonPos->grab().toImage();
        const QStringList printed = PrintedWords(c.Name);
        const QStringList stale = before.split(' ', Qt::SkipEmptyParts);
        if (c.PointerOnMap) {
            // The pointer moved off and back: the read-out of the new map there.
            ReadoutAt(pointer + QPoint(1, 0));
            const QString fresh = ReadoutAt(pointer);
            ASSERT_FALSE(fresh.isEmpty());
            EXPECT_EQ(shown.toStdString(), fresh.toStdString());
            EXPECT_NE(shown.toStdString(), before.toStdString());
            EXPECT_TRUE(shownLabel == MapFrm->LatLonPos->grab().toImage());
            const QStringList words = fresh.split(' ', Qt::SkipEmptyParts);
            for (const QString& word : words)
                EXPECT_TRUE(printed.contains(word)) << word.toStdString();
            for (const QString& word : stale) {
                if (!words.contains(word)) {
                    EXPECT_FALSE(printed.contains(word)) << word.toStdString();
                }
            }
        } else {
            EXPECT_EQ(shown.toStdString(), "");
            EXPECT_TRUE(Blank(shownLabel));
            for (const QString& word : stale)
                EXPECT_FALSE(printed.contains(word)) << word.toStdString();
        }
    }
}

// A pointer that stands on the map where the text window lies too: after a redraw the
// read-out shows the map's point while the map lies above the text window (the window
// manager maps the map again, with the text window in front before or behind it), and
// nothing once the map has been moved under the text window in front.
TEST_F(CursorReadout, OnlyAWindowAboveTheMapHidesTheReadout)
{
    Click("CurPosSpdBtn");
    ASSERT_TRUE(Settled([] { return CurrentChart->CursorOnMap && MapFrm->LatLonPos->isVisible(); }));
    if (KeyDockFrm != nullptr) {
        ASSERT_TRUE(menu_->Click({"Display1", "Key1"})); // the key off the map
    }
    WriteExportFormats(40);
    ASSERT_TRUE(menu_->Click({"Info1", "DAEF1"}));
    ASSERT_TRUE(Settled([this] { return MemoFrm != nullptr && Placed(MemoFrm); }));
    // The text window moved over the map's middle; the pointer on both.
    const QPoint corner = OnMap(0.5, 0.5);
    desktop_.MoveFrame(Id(MemoFrm), corner);
    ASSERT_TRUE(Settled([&] {
        const std::optional<QRect> frame = Placed(MemoFrm);
        return frame && frame->topLeft() == corner;
    }));
    const QPoint pointer = corner + QPoint(40, 40);
    ASSERT_TRUE(Placed(MemoFrm)->contains(pointer));
    ASSERT_TRUE(QRect(MapFrm->MapImage->mapToGlobal(QPoint()), MapFrm->MapImage->size()).contains(pointer));
    desktop_.MovePointer(pointer);
    const auto mapAbove = [this] { return desktop_.StackedAbove(Id(MapFrm), Id(MemoFrm)); };
    const auto stacking = [&] { return std::string(mapAbove() ? "map above" : "map below") + " the text window"; };

    for (QWidget* front : {static_cast<QWidget*>(MapFrm), static_cast<QWidget*>(MemoFrm)}) {
        SCOPED_TRACE(front == MapFrm ? "the map in front" : "the text window in front");
        desktop_.Activate(Id(front));
        ASSERT_TRUE(Settled([&] { return desktop_.Active() == Id(front); }));
        desktop_.Activate(Id(window_.get()));
        ASSERT_TRUE(Settled([&] {
            return desktop_.Active() == Id(window_.get()) && mapAbove() == (front == MapFrm) &&
                   desktop_.Pointer() == pointer;
        }));
        // Display > Graticule by its keys redraws the map; the pointer stays.
        const bool graticule = CurrentChart->Graticule.Visible != 0;
        ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, XK_d}));
        ASSERT_TRUE(Settled([this] { return QApplication::activePopupWidget() == window_->Submenu("Display1"); }));
        ASSERT_TRUE(TypeInto(*window_, {XK_g}));
        ASSERT_TRUE(Settled([&] {
            return (CurrentChart->Graticule.Visible != 0) != graticule && Redrawn() && desktop_.Shown(Id(MapFrm));
        }));
        EXPECT_EQ(desktop_.Pointer(), pointer);
        EXPECT_EQ(Readout().isEmpty(), !mapAbove()) << "read-out \"" << Readout().toStdString() << "\", " << stacking();
    }
    ASSERT_FALSE(Readout().isEmpty());

    // The text window in front; the map moved under it by the window manager (a pager).
    desktop_.Activate(Id(MemoFrm));
    ASSERT_TRUE(Settled([&] { return desktop_.Active() == Id(MemoFrm) && !mapAbove(); }));
    const QRect frame = desktop_.Frame(Id(MapFrm)).value_or(QRect());
    desktop_.MoveFrame(Id(MapFrm), frame.topLeft() + QPoint(5, 3));
    ASSERT_TRUE(Settled([&] {
        const std::optional<QRect> moved = Placed(MapFrm);
        return moved && moved->topLeft() != frame.topLeft();
    }));
    EXPECT_EQ(Readout().toStdString(), "") << stacking();
}

} // namespace
} // namespace torva::test
