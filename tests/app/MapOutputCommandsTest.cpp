// The File menu and the file speed buttons on the map and the text window: saving the
// map as JPEG and bitmap, copying it, printing map and text to a PDF printer, and
// which commands the File menu offers for each front-most window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <functional>

#include "ChartRoad.h"
#include "core/FormList.h"
#include "core/uTextWindow.h"
#include "mapview/uMemoFrm.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"
#include "support/PdfPage.h"
#include "support/PdfPrinter.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

class MapOutputCommands : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        OpenMap(60, -60, -90, 90);
    }

    // Opens the File menu as the user does, which sets what it offers, and closes it.
    void OpenFileMenu()
    {
        QMenu* file = window_->Submenu("File1");
        file->popup(QPoint(0, 0));
        file->close();
    }
    // A left click on a toolbar button, through the application as the mouse gives it.
    void ClickButton(const char* name)
    {
        QWidget* button = window_->Control(name);
        ASSERT_NE(button, nullptr) << name;
        const QPointF at(4, 4);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &event);
        }
    }
    QSize MapSize() const { return MapFrm->MapImage->Picture().size(); }
    std::string Path(const char* name) const { return FromQString(out_.filePath(name)); }
    static QByteArray Bytes(const std::string& path)
    {
        QFile file(ToQString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static int PdfPages(const std::string& path)
    {
        const QByteArray pdf = Bytes(path);
        return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                                pdf.count("/Type /Page>") + pdf.count("/Type /Page\r"));
    }

    test::ScriptedDialogs dialogs_;
    QTemporaryDir out_;
};

TEST_F(MapOutputCommands, TheMapIsSavedInTheChosenFormatWhateverTheExtension)
{
    OpenFileMenu();
    ASSERT_TRUE(window_->Item("SaveAs1")->isVisible());

    struct Case {
        const char* Typed;
        int Filter; // 1 bitmap, 2 JPEG
        const char* Written;
        QByteArray Magic;
    };
    const Case cases[] = {
        {"plain", 2, "plain.jpg", QByteArray("\xFF\xD8", 2)},
        {"plain", 1, "plain.bmp", "BM"},
        {"other.jpg", 1, "other.jpg", "BM"},
        {"other.bmp", 2, "other.bmp", QByteArray("\xFF\xD8", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Written);
        dialogs_.FileName = Path(c.Typed);
        dialogs_.FilterIndex = c.Filter;
        window_->Item("SaveAs1")->trigger();
        const QByteArray bytes = Bytes(Path(c.Written));
        EXPECT_TRUE(bytes.startsWith(c.Magic));
        const QImage saved = QImage::fromData(bytes);
        EXPECT_EQ(saved.size(), MapSize());
        // The sea south of the equator stays the sea's colour, even through JPEG.
        const QColor sea(MapPixel(15, -45));
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(15, -45, x, y);
        const QColor got = saved.pixelColor(x, y);
        EXPECT_NEAR(got.red(), sea.red(), 8);
        EXPECT_NEAR(got.green(), sea.green(), 8);
        EXPECT_NEAR(got.blue(), sea.blue(), 8);
    }
    EXPECT_EQ(dialogs_.LastFileDialog.Filter, "Windows bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg");
    EXPECT_EQ(dialogs_.LastFileDialog.Title, "Save Map As");
    EXPECT_TRUE(messages_.Texts.empty());

    // The toolbar's save button does the same.
    dialogs_.FileName = Path("button");
    dialogs_.FilterIndex = 1;
    ClickButton("FileSaveSpdBtn");
    EXPECT_TRUE(Bytes(Path("button.bmp")).startsWith("BM"));
}

TEST_F(MapOutputCommands, ANameThatCannotBeWrittenSaysSoAndLeavesNoFile)
{
    // A folder no one may create a file in, not even the super-user. (A folder that
    // does not exist is asked again before anything is written: SaveNameTest.)
    const struct {
        const char* Unwritable;
        int Filter;
    } formats[] = {{"/proc/map.jpg", 2}, {"/proc/map.bmp", 1}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.Unwritable);
        messages_.Texts.clear();
        dialogs_.FileName = format.Unwritable;
        dialogs_.FilterIndex = format.Filter;
        ClickButton("FileSaveSpdBtn");
        EXPECT_EQ(messages_.Texts, std::vector<std::string>{"Cannot write " + std::string(format.Unwritable) + ": " +
                                                            std::strerror(ENOENT)});
        EXPECT_FALSE(QFile::exists(format.Unwritable));
    }
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // An existing file is replaced by the whole new image.
    const std::string existing = Path("old.bmp");
    {
        QFile old(ToQString(existing));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    dialogs_.FileName = existing;
    dialogs_.FilterIndex = 1;
    window_->Item("SaveAs1")->trigger();
    EXPECT_EQ(QImage(ToQString(existing)).size(), MapSize());
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList{"old.bmp"});
}

TEST_F(MapOutputCommands, ASaveOntoAFullDiskKeepsTheOldFileAndSaysWhy)
{
    const struct {
        const char* Window;
        std::function<void()> ToFront;
        const char* Name;
    } windows[] = {
        {"map", [] { MapFrm->FormActivate(); }, "old.bmp"},
        {"text",
         [] {
             ShowTextWindow("Atlas : Undersea Feature", {"Alpha Seamount", "Depth 1200"});
             MemoFrm->FormActivate();
         },
         "old.txt"},
    };
    messages_.Answer = mbYes; // replace the old file
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Window);
        const std::string old = Path(w.Name);
        {
            QFile file(ToQString(old));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("an older file");
        }
        w.ToFront();
        dialogs_.FileName = old;
        dialogs_.FilterIndex = 1;
        messages_.Texts.clear();
        {
            const test::FileSizeLimit full(16);
            ClickButton("FileSaveSpdBtn");
        }
        ASSERT_FALSE(messages_.Texts.empty());
        EXPECT_EQ(messages_.Texts.back(), "Cannot write " + old + ": " + std::strerror(EFBIG));
        EXPECT_EQ(Bytes(old), "an older file");
    }
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"old.bmp", "old.txt"}));
}

TEST_F(MapOutputCommands, CopyPutsTheMapOnTheClipboard)
{
    QApplication::clipboard()->clear();
    ClickButton("ClipSpdBtn");
    EXPECT_EQ(QApplication::clipboard()->image().size(), MapSize());

    QApplication::clipboard()->clear();
    OpenFileMenu();
    window_->Item("CopyToClipboard1")->trigger();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), MapSize());
    int32_t x = 0, y = 0;
    CurrentProjection->LatLonToScreen(15, 45, x, y);
    EXPECT_EQ(copied.pixel(x, y), MapPixel(15, 45));
}

TEST_F(MapOutputCommands, PrintingGivesOnePagePerCopy)
{
    const std::string mapPdf = Path("map.pdf");
    {
        test::PdfPrinter printer(ToQString(mapPdf), 72);
        dialogs_.Copies = 2;
        OpenFileMenu();
        ASSERT_TRUE(window_->Item("Print1")->isVisible());
        window_->Item("Print1")->trigger();
    }
    EXPECT_EQ(PdfPages(mapPdf), 2);
    // The map's grid reaches the page as a picture.
    EXPECT_TRUE(Bytes(mapPdf).contains("/Subtype /Image"));
    EXPECT_EQ(MapFrm->NeedsFullRedraw, 0);
    EXPECT_TRUE(window_->isEnabled());

    // Cancelling the print dialog prints nothing.
    const std::string cancelled = Path("cancelled.pdf");
    {
        test::PdfPrinter printer(ToQString(cancelled), 72);
        dialogs_.Answer = false;
        ClickButton("PrintSpdBtn");
        dialogs_.Answer = true;
    }
    EXPECT_FALSE(QFile::exists(ToQString(cancelled)));

    // The text window in front prints through the same button.
    ShowTextWindow("Atlas : Information", {"First line", "Second line"});
    ASSERT_NE(MemoFrm, nullptr);
    MemoFrm->FormActivate();
    OpenFileMenu();
    EXPECT_TRUE(window_->Item("Print1")->isVisible());
    const std::string textPdf = Path("text.pdf");
    {
        test::PdfPrinter printer(ToQString(textPdf), 72);
        dialogs_.Copies = 3;
        ClickButton("PrintSpdBtn");
    }
    EXPECT_EQ(PdfPages(textPdf), 3);
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(MapOutputCommands, PageAndPrinterSetupRunTheSharedDialogs)
{
    dialogs_.PageSetup = [](TPageSetupDialog& setup) {
        setup.MarginLeft = 2500;
        setup.MarginRight = 1500;
    };
    TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    const TPageSetupDialog kept = setup;
    ClickButton("PageSetUpSpdBtn");
    // The margins the printing of every window reads.
    EXPECT_EQ(setup.MarginLeft, 2500);
    EXPECT_EQ(setup.MarginRight, 1500);
    setup = kept;
    OpenFileMenu();
    window_->Item("PrintSetup1")->trigger();
    ClickButton("PrintSetUpSpdBtn");
    EXPECT_EQ(dialogs_.Shown, (std::vector<std::string>{"PageSetup", "PrinterSetup", "PrinterSetup"}));
}

// Page Setup answered with a right margin wider than the page ("1,5" typed where the
// comma is a thousands separator: 15 in): the margins would leave no room on the page,
// so a print would be empty; they are refused with a message and the stored ones stay.
TEST_F(MapOutputCommands, PageSetupRefusesMarginsThatLeaveNoRoomOnThePage)
{
    TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    const TPageSetupDialog kept = setup;
    dialogs_.PageSetup = [](TPageSetupDialog& page) { page.MarginRight = 15000; };
    messages_.Texts.clear();
    ClickButton("PageSetUpSpdBtn");
    EXPECT_EQ(messages_.Texts,
              std::vector<std::string>{"The margins leave no room on the page: left (1.00 in) and right (15.00 in) "
                                       "together must be less than the page's width (8.27 in), top (1.00 in) and "
                                       "bottom (1.00 in) less than its height (11.69 in). The margins stay as they "
                                       "were."});
    EXPECT_EQ(setup.MarginRight, kept.MarginRight);
    setup = kept;
}

// The page set-up's margins place the printed map: the map's corner on the rendered page
// moves by the difference of two left and two top margins.
TEST_F(MapOutputCommands, PageSetupMarginsMoveThePrintedMap)
{
    if (!test::PdfPageRenderable())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    const TPageSetupDialog kept = setup;
    struct Margins {
        int32_t Left, Top; // thousandths of an inch
    } margins[] = {{500, 500}, {2500, 1500}};
    QPoint corners[2];
    for (int i = 0; i < 2; ++i) {
        const Margins m = margins[i];
        dialogs_.PageSetup = [m](TPageSetupDialog& page) {
            page.MarginLeft = m.Left;
            page.MarginTop = m.Top;
            page.MarginRight = page.MarginBottom = 500;
        };
        OpenFileMenu();
        window_->Item("PageSetup1")->trigger();
        const QString pdf = out_.filePath(QString("margins%1.pdf").arg(i));
        {
            test::PdfPrinter printer(pdf, 72);
            OpenFileMenu();
            window_->Item("Print1")->trigger();
        }
        // The page rendered at 72 dots an inch: a margin of 1000 is 72 pixels.
        const QImage page = test::PdfPage(pdf, 72);
        ASSERT_FALSE(page.isNull());
        const QRect inked = test::Inked(page);
        ASSERT_FALSE(inked.isEmpty()) << "blank page";
        EXPECT_NEAR(inked.left(), m.Left * 72 / 1000, 2) << i;
        EXPECT_NEAR(inked.top(), m.Top * 72 / 1000, 2) << i;
        corners[i] = inked.topLeft();
    }
    setup = kept;
    EXPECT_NEAR(corners[1].x() - corners[0].x(), 144, 2);
    EXPECT_NEAR(corners[1].y() - corners[0].y(), 72, 2);
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(MapOutputCommands, TheFileMenuOffersWhatTheWindowInFrontCanDo)
{
    struct Case {
        uint8_t Front; // 0: none in front
        bool Printer;
        bool Print;
        bool Save;
    };
    const Case cases[] = {
        {MapFormSlot, true, true, true},      {MapFormSlot, false, false, true},
        {KeyFormSlot, true, false, true},     {TextFormSlot, true, true, true},
        {ProfileFormSlot, true, true, true},  {0, true, false, false},
    };
    IMenuItems& items = MenuItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Front) << " " << c.Printer);
        for (const uint8_t slot : {MapFormSlot, KeyFormSlot, TextFormSlot, ProfileFormSlot})
            FormListObj->SetFormState(slot, slot == c.Front ? 1 : 2);
        dialogs_.Printer = c.Printer;
        OpenFileMenu();
        for (const char* item : {"Print1", "PageSetup1", "PrintSetup1", "PrinterSeparator"})
            EXPECT_EQ(items.Visible(item), c.Print) << item;
        for (const char* button : {"PrintSpdBtn", "PrintSetUpSpdBtn", "PageSetUpSpdBtn"})
            EXPECT_EQ(items.Enabled(button), c.Print) << button;
        EXPECT_EQ(items.Visible("SaveAs1"), c.Save);
        EXPECT_EQ(items.Visible("CopyToClipboard1"), c.Save);
        EXPECT_EQ(items.Enabled("FileSaveSpdBtn"), c.Save);
        EXPECT_EQ(items.Enabled("ClipSpdBtn"), c.Save);
        EXPECT_TRUE(items.Visible("Export1"));
    }
    // Without a map window Export is not offered.
    MapFrm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(MapFrm, nullptr);
    OpenFileMenu();
    EXPECT_FALSE(items.Visible("Export1"));
}

} // namespace
} // namespace torva
