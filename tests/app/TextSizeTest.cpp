// The size of text on the map and on paper. Every window in front is printed through
// the toolbar's Print button to a PDF file of a fine resolution, and the words read back
// from the file have the size their fonts give on the screen, in points; point labels
// keep their font from one drawing of the map to the next.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fstream>
#include <functional>

#include "ChartRoad.h"
#include "MenuDriver.h"
#include "core/FormList.h"
#include "core/uChart.h"
#include "core/uTextWindow.h"
#include "mapview/KeyDock.h"
#include "mapview/ToolWindowOutput.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Settings.h"
#include "support/PdfPrinter.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

// Points of a font `Pixels` high on the screen.
double ScreenPoints(double Pixels) { return Pixels * 72.0 / ScreenPixelsPerInch(); }

// Points of a canvas's first font.
double DefaultFontPoints()
{
    const QFont font = TCanvas::DefaultFont();
    return font.pixelSize() > 0 ? ScreenPoints(font.pixelSize()) : font.pointSizeF();
}

class TextSize : public ChartRoad {
protected:
    void SetUp() override
    {
        // A point file of the user's, islands and undersea-feature names, all labelled.
        std::ofstream(program_ + "Atlas/Islands.Dat", std::ios::binary) << "4 N 4 E 3 Isleword\n";
        std::ofstream(program_ + "Atlas/Features.Dat", std::ios::binary) << "-3.0,-3.0\nNorthdeep~DEEP~~~~~~\n";
        const std::string user = program_ + "points.txt";
        std::ofstream(user, std::ios::binary) << "-4 4 3 Userword\n";
        Settings().Write("Map", "Islands", "TRUE");
        Settings().Write("Map", "Undersea Features Names", "TRUE");
        Settings().Write("File", "User Data 1", user);
        Settings().Write("Map", "User Data 1", "TRUE");
        ChartRoad::SetUp();
        window_->show(); // its toolbar takes the clicks
    }

    // The words read back from what the Print button printed at `Dpi`.
    std::vector<test::PdfWord> PrintedWords(const char* Name, int Dpi = 1200)
    {
        const QString pdf = out_.filePath(QString(Name) + ".pdf");
        {
            test::PdfPrinter printer(pdf, Dpi);
            QWidget* button = window_->Control("PrintSpdBtn");
            EXPECT_TRUE(button && button->isEnabled());
            if (button)
                test::MenuDriver::ClickControl(*button);
        }
        return test::PdfWords(pdf);
    }

    struct Word {
        QString Pattern;    // the words measured
        double Points;      // their font's size (its em) in points
        bool Every = true;  // every such word has the size, or one at least
    };
    // Each kind of word is printed at its size: a word's box reaches from the font's
    // descent to its ascent, a little more than the em.
    static void ExpectSizes(const std::vector<test::PdfWord>& Printed, const std::vector<Word>& Words)
    {
        for (const Word& w : Words) {
            SCOPED_TRACE(w.Pattern.toStdString());
            const QRegularExpression pattern("^" + w.Pattern + "$");
            int found = 0;
            int sized = 0;
            for (const test::PdfWord& word : Printed) {
                if (!pattern.match(word.Text).hasMatch())
                    continue;
                ++found;
                const bool size = word.Height > 0.85 * w.Points && word.Height < 1.6 * w.Points;
                sized += size ? 1 : 0;
                EXPECT_TRUE(size || !w.Every) << word.Text.toStdString() << ": " << word.Height << " pt";
            }
            EXPECT_GT(found, 0) << "not printed";
            EXPECT_GT(sized, 0) << "none at " << w.Points << " pt";
        }
    }

    test::ScriptedDialogs dialogs_;
    QTemporaryDir out_;
};

TEST_F(TextSize, EveryPrintedWindowWritesItsTextAtItsSizeInPoints)
{
    if (!test::PdfWordsReadable())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    OpenMap(10, -10, -10, 10);
    struct Case {
        const char* Window;
        std::function<void()> ToFront;
        std::vector<Word> Words;
    };
    const Case cases[] = {
        {"map", [] { MapFrm->FormActivate(); },
         {{R"(\d+[NSEW])", double(CurrentChart->GraticuleFontSize)},
          // A point feature's name on a view 20 degrees wide: 3 sizes below the
          // setting, in screen pixels.
          {"Northdeep", ScreenPoints(CurrentChart->UFNFontSize - 3)},
          {"Isleword", DefaultFontPoints()},
          {"Userword", DefaultFontPoints()}}},
        {"key",
         [this] {
             window_->ShowKeyWindow();
             ASSERT_NE(KeyDockFrm, nullptr);
             KeyDockFrm->FormActivate();
         },
         {{"Graticule", ScreenPoints(11)}}},
        {"profile",
         [this] {
             window_->Profile1Click(nullptr);
             ASSERT_NE(ProfileFrm, nullptr);
             ProfileFrm->FormActivate();
         },
         {{"Metres", 8}}},
        {"text",
         [] {
             ShowTextWindow("Atlas : Text", {"Textword one", "Textword two"});
             ASSERT_NE(MemoFrm, nullptr);
             MemoFrm->FormActivate();
         },
         {{"Textword", ScreenPoints(12)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        c.ToFront();
        ExpectSizes(PrintedWords(c.Window), c.Words);
    }
    EXPECT_TRUE(messages_.Texts.empty());
}

// The polar graticule: parallels in the graticule's font, the upright meridian label of
// the central meridian in its cell of screen pixels.
TEST_F(TextSize, APolarGraticuleIsPrintedAtItsSize)
{
    if (!test::PdfWordsReadable())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    OpenMap(90, 60, -180, 180, 3);
    const double size = CurrentChart->GraticuleFontSize;
    // The reader takes the turned labels apart: of the words "0", the upright one is
    // measured.
    // (A coarser page: the polar grid is drawn pixel by pixel.)
    ExpectSizes(PrintedWords("polar", 300), {{"[678][2468]", size}, {"0", ScreenPoints(size), false}});
    EXPECT_TRUE(messages_.Texts.empty());
}

// A redraw draws the same map: the island and user-file labels are not written in the
// font the graticule left on the map's canvas.
TEST_F(TextSize, PointLabelsKeepTheirFontFromOneDrawingToTheNext)
{
    OpenMap(10, -10, -10, 10);
    const auto shown = [] {
        MapFrm->MapImageCanvas()->Release();
        return MapFrm->MapImage->grab().toImage();
    };
    const QImage first = shown();
    // The graticule off and on again: two redraws.
    test::MenuDriver menu(*window_);
    ASSERT_TRUE(menu.Click({"Display1", "DisplayGraticule"}));
    ASSERT_TRUE(menu.Click({"Display1", "DisplayGraticule"}));
    ASSERT_TRUE(CurrentChart->Graticule.Visible);
    EXPECT_TRUE(shown() == first);
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace
} // namespace torva
