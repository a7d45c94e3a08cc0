// The Help menu through its items: the about box's texts and keys, the software and
// grid user guides, the web home pages; and the toolbar's colour on a double click.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "ChartRoad.h"
#include "app/MainFormMenu.h"
#include "app/ProgramIcons.h"
#include "app/SpeedButtonGlyphs.h"
#include "app/frmAbout.h"
#include "app/uHomePage.h"
#include "mapview/uMemoFrm.h"
#include "platform/Colour.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/StringConv.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

// Records what the desktop is asked to open and answers `Opens`.
struct RecordingOpener {
    // The swap happens while previous is initialised, and previous is declared last, so Opens and
    // Opened exist before the lambda can be called. The lambda holds this object's address: the
    // object has to stay where it is while installed.
    RecordingOpener()
        : previous(InstallDesktopOpener([this](const std::string& url) {
              Opened.push_back(url);
              return Opens;
          }))
    {
    }
    // Puts the earlier opener back, or a later request would reach the lambda of a destroyed
    // recorder.
    ~RecordingOpener() { InstallDesktopOpener(previous); }
    bool Opens = true;
    std::vector<std::string> Opened;
    DesktopOpener previous;
};

class HelpCommands : public ChartRoad {
protected:
    RecordingOpener opener_;
};

// Sends the key press straight to the widget, which needs neither focus nor a running event loop.
// The key code is unknown, so a handler has to tell the keys apart by their text, v from V
// included.
void TypeOn(QWidget& widget, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
}

TEST_F(HelpCommands, TheAboutBoxShowsTheProgramAndItsGrid)
{
    AnswerOk(60, -60, -90, 90);
    window_->FormActivate(window_.get());
    // The checks sit in a callback that a broken menu item would not run; this flag turns that
    // into a failure.
    bool ran = false;
    ExecuteAboutBox = [&](TAboutBox& box) -> int {
        ran = true;
        EXPECT_EQ(FromQString(box.windowTitle()), "About TORVA Digital Atlas");
        EXPECT_EQ(FromQString(box.ProductName->text()), "TORVA Digital Atlas");
        EXPECT_EQ(FromQString(box.Version->text()), "Software Interface v1.00");
        EXPECT_EQ(FromQString(box.CompanyName->text()), "TORVA");
        EXPECT_EQ(FromQString(box.LegalCopyRight->text()), "Copyright (C) TORVA");
        EXPECT_EQ(FromQString(box.lblGridVer->text()), "Grid File vMade by the tests");
        EXPECT_EQ(box.OS->text().left(1), " ");
        EXPECT_TRUE(box.PhysMem->text().startsWith("Memory Available to Windows:"));
        EXPECT_TRUE(box.PhysMem->text().endsWith(" KB"));

        // Short at first; "v" and "V" on the OK button toggle the long form.
        EXPECT_FALSE(box.LongForm());
        const int shortHeight = box.height();
        TypeOn(*box.OKButton, "v");
        EXPECT_TRUE(box.LongForm());
        EXPECT_GT(box.height(), shortHeight);
        // mapTo gives the memory line's place in the box, to compare with the button's: in the
        // long form the button lies below that line.
        EXPECT_GT(box.OKButton->y(), box.PhysMem->mapTo(&box, QPoint(0, 0)).y());
        TypeOn(*box.OKButton, "V");
        EXPECT_FALSE(box.LongForm());
        EXPECT_EQ(box.height(), shortHeight);

        // "R" lists the stored settings in the text window.
        {
            const SettingsKey key;
            key->Write("HomePage", "IHO", "iho.example");
        }
        TypeOn(*box.OKButton, "r");
        EXPECT_NE(MemoFrm, nullptr);
        // ASSERT cannot be used in a lambda that returns int, so the pointer is guarded by hand.
        if (MemoFrm) {
            EXPECT_EQ(FromQString(MemoFrm->windowTitle()), "TORVA Digital Atlas : Registry values");
            const std::vector<std::string> lines = MemoFrm->Lines();
            // The entry is searched from its section heading on, so an equal line further up would
            // not count; entries are indented by two blanks.
            const auto section = std::find(lines.begin(), lines.end(), "HomePage");
            EXPECT_NE(section, lines.end());
            EXPECT_NE(std::find(section, lines.end(), "  IHO=iho.example"), lines.end());
        }
        return 1;
    };
    window_->Item("About1")->trigger();
    // The plain dialog call is put back, because the callback above refers to locals of this test.
    ExecuteAboutBox = [](TAboutBox& box) { return box.exec(); };
    EXPECT_TRUE(ran);
    // The listing closes with the box.
    EXPECT_EQ(MemoFrm, nullptr);
}

TEST_F(HelpCommands, TheAboutBoxAnimatesItsIconAndCursors)
{
    TAboutBox box;
    // The cache key identifies the icon's contents, so a different key after the ticks means
    // another picture. The ticks are called directly, with no wait for a timer.
    const qint64 first = box.windowIcon().cacheKey();
    for (int i = 0; i < 3; ++i)
        box.Timer2Timer();
    EXPECT_NE(box.windowIcon().cacheKey(), first);
    EXPECT_EQ(box.ImageCounter, 3);
    // The second series runs 32 .. 39; a right click moves to the third, then the first.
    EXPECT_EQ(box.CursorNumber, 34);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // One click goes to the panel and the next to the box itself: both must advance the series,
    // from 34 to 41 and from 41 to 21.
    QApplication::sendEvent(box.Panel1, &right);
    EXPECT_EQ(box.CursorNumber, 41);
    QApplication::sendEvent(&box, &right);
    EXPECT_EQ(box.CursorNumber, 21);
    box.CursorForward = 1;
    // 31 ends the first series. A forward tick there turns the direction and keeps the number,
    // where a plain step would give 32, the start of the second series.
    box.CursorNumber = 31;
    box.Timer2Timer();
    EXPECT_EQ(box.CursorNumber, 31);
    EXPECT_EQ(box.CursorForward, 0);
}

TEST_F(HelpCommands, DocumentsOpenThroughTheDesktopOrSayWhy)
{
    test::MessageRecorder messages;
    const std::string help = program_ + "Help.pdf";
    window_->Item("LoadHelp")->trigger();
    EXPECT_EQ(messages.Texts, std::vector<std::string>{help + " cannot be opened"});
    EXPECT_TRUE(opener_.Opened.empty());

    // An empty file is enough to get past the first message; the temporary QFile closes it at the
    // end of the statement.
    QFile(ToQString(help)).open(QIODevice::WriteOnly);
    window_->Item("LoadHelp")->trigger();
    ASSERT_EQ(opener_.Opened.size(), 1u);
    EXPECT_EQ(opener_.Opened[0], "file://" + help);
    // The file exists but the desktop refuses: a different message, with the name and no path.
    opener_.Opens = false;
    messages.Texts.clear();
    window_->Item("LoadHelp")->trigger();
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"Unable to Help.pdf"});

    // The grid's guide is the grid's name with ".pdf" in "Grid".
    QAction* guide = window_->Item("GridGuideItem0");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(FromQString(guide->text()), "TORVA_08.nc");
    messages.Texts.clear();
    guide->trigger();
    EXPECT_EQ(messages.Texts, std::vector<std::string>{program_ + "Grid/TORVA_08.pdf cannot be opened"});
    QFile(ToQString(program_ + "Grid/TORVA_08.pdf")).open(QIODevice::WriteOnly);
    opener_.Opens = true;
    guide->trigger();
    // Refused requests are recorded too, so the newest entry is the one to look at.
    EXPECT_EQ(opener_.Opened.back(), "file://" + program_ + "Grid/TORVA_08.pdf");
}

TEST_F(HelpCommands, HomePagesOpenTheirAddressesInTheBrowser)
{
    // A stored address replaces its default; the list is read at start-up.
    window_->close();
    // Destroyed before the new form is made; assigning over it would build the new one while the
    // old still existed.
    window_.reset();
    {
        const SettingsKey key;
        key->Write("HomePage", "IHO", "iho.example/en");
    }
    window_ = std::make_unique<TMainFrm>();
    MainFrm = window_.get();
    window_->FormCreate(window_.get(), {});
    test::MessageRecorder messages;

    window_->Item("IHO1")->trigger();
    window_->Item("Adobe1")->trigger();
    ASSERT_EQ(opener_.Opened.size(), 2u);
    EXPECT_EQ(opener_.Opened[0], "http://iho.example/en");
    EXPECT_EQ(opener_.Opened[1], "http://" + std::string(HomePageDefaults[7].Address));
    EXPECT_TRUE(messages.Texts.empty());

    // A browser that does not start disables the whole submenu.
    opener_.Opens = false;
    window_->Item("REZI1")->trigger();
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"Unable to load Browser"});
    EXPECT_FALSE(MenuItems().Enabled("HomePages1"));
}

TEST(HomePageList, HoldsTheEightDefaultsAndNothingBeyond)
{
    // Temporary settings, in place before the list is built, so that no stored address replaces a
    // default.
    test::TempSettings settings;
    const tHomePage list(6, 5);
    ASSERT_EQ(list.Count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list.getHomePage(i), HomePageDefaults[i].Address);
    // Indexes run from 0 to 7; one past either end gives an empty text and no error.
    EXPECT_EQ(list.getHomePage(8), "");
    EXPECT_EQ(list.getHomePage(-1), "");
    EXPECT_EQ(list.MenuIndex(), 6);
    EXPECT_EQ(list.SubMenuIndex(), 5);
}

TEST_F(HelpCommands, ADoubleClickBesideTheButtonsColoursTheToolbar)
{
    test::ScriptedDialogs dialogs;
    dialogs.Color = RGBColour(10, 120, 200);
    QWidget* bar = window_->pToolBar;
    const QColor supplementary = window_->pSupplementary->palette().color(QPalette::Window);

    // On a button: nothing.
    QWidget* button = window_->Control("ClipSpdBtn");
    // sendEvent looks for no child under the point, so the bar gets the event even here and has to
    // find out itself that a button lies there.
    const QPointF onButton = button->mapTo(bar, QPointF(3, 3));
    QMouseEvent right(QEvent::MouseButtonPress, onButton, bar->mapToGlobal(onButton), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &right);
    EXPECT_TRUE(dialogs.Shown.empty());

    // Beside them: the colour dialog, then the toolbar and the map toolbar take the colour.
    const QPointF beside(bar->width() - 3, 3);
    // A double click arrives as a press and then the double click. The single Color entry below
    // shows that the pair opens one dialog.
    QMouseEvent press(QEvent::MouseButtonPress, beside, bar->mapToGlobal(beside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, beside, bar->mapToGlobal(beside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &twice);
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"Color"});
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(10, 120, 200));
    EXPECT_EQ(window_->MapToolbar->palette().color(QPalette::Window), QColor(10, 120, 200));
    EXPECT_EQ(window_->pSupplementary->palette().color(QPalette::Window), supplementary);
    // A palette can change without being painted, so one pixel near the right edge is checked as
    // well.
    EXPECT_EQ(bar->grab().toImage().pixelColor(bar->width() - 2, bar->height() / 2), QColor(10, 120, 200));
}

TEST_F(HelpCommands, SpeedButtonsShowGlyphsWithTheirHints)
{
    int buttons = 0;
    for (const ToolbarRow& row : ToolbarRows()) {
        if (row.Kind != ControlKind::SpeedButton)
            continue;
        auto* button = qobject_cast<QToolButton*>(window_->Control(row.Name));
        ASSERT_NE(button, nullptr);
        ++buttons;
        SCOPED_TRACE(FromQString(button->objectName()));
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(FromQString(button->toolTip()), row.Hint);
        // Drawn, at a small and a large scale.
        for (const int side : {16, 64}) {
            // The pixmap can be smaller than the size asked for, so its own size is the measure.
            // More than one twentieth must be opaque: at 16 by 16, 256 / 20 gives 12, so at least
            // 13 pixels.
            const QImage glyph = button->icon().pixmap(side, side).toImage();
            int opaque = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    opaque += qAlpha(glyph.pixel(x, y)) > 128 ? 1 : 0;
            EXPECT_GT(opaque, glyph.width() * glyph.height() / 20);
        }
    }
    // Guards against a table with few or no speed buttons, over which the loop would pass
    // unnoticed.
    EXPECT_GE(buttons, 40);
    EXPECT_EQ(FromQString(window_->Control("PrintSpdBtn")->toolTip()), "Print");
    EXPECT_FALSE(window_->windowIcon().isNull());
}

} // namespace
} // namespace torva
