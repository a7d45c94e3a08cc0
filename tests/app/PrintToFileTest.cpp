// Printing to a PDF file from each window that prints (map, key, profile, text), by
// its Print command and the print dialog's file output: the named file is replaced
// only by the whole document; a file that cannot be written says why once, keeps the
// old file, leaves nothing beside it, and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MapWithoutPrinter.h"
#include "MenuDriver.h"
#include "QtDialogAnswers.h"
#include "core/FormList.h"
#include "core/uTextWindow.h"
#include "mapview/KeyDock.h"
#include "mapview/frmProfile.h"
#include "mapview/prntsplh2005.h"
#include "mapview/uMemoFrm.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "support/FileSizeLimit.h"
#include "support/PdfInfo.h"
#include "support/PdfPrinter.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

// A window that prints: how the user opens it and brings it to the front, and its
// Print command (the File menu's; the key's is the toolbar button, as the File menu
// does not offer Print for the key).
struct PrintingWindow {
    const char* Name;
    std::function<QWidget*(test::MenuDriver&)> Open;
    uint8_t Slot;
    std::vector<const char*> PrintItem; // empty: the toolbar's Print button
};

const PrintingWindow Windows[] = {
    {"map", [](test::MenuDriver&) -> QWidget* { return MapFrm; }, MapFormSlot, {"File1", "Print1"}},
    {"key",
     [](test::MenuDriver& menu) -> QWidget* {
         if (KeyDockFrm == nullptr) {
             EXPECT_TRUE(menu.Click({"Display1", "Key1"}));
         }
         return KeyDockFrm;
     },
     KeyFormSlot,
     {}},
    {"profile",
     [](test::MenuDriver& menu) -> QWidget* {
         EXPECT_TRUE(menu.Click({"Map1", "Profile1"}));
         return ProfileFrm;
     },
     ProfileFormSlot,
     {"File1", "Print1"}},
    {"text",
     [](test::MenuDriver&) -> QWidget* {
         // A query's answer opens the text window.
         ShowTextWindow("Atlas : Undersea Feature", {"Alpha Seamount", "Depth 1200"});
         return MemoFrm;
     },
     TextFormSlot,
     {"File1", "Print1"}},
};

class PrintToFile : public test::MapWithoutPrinter {
protected:
    void SetUp() override
    {
        MapWithoutPrinter::SetUp();
        if (window_)
            menu_ = std::make_unique<test::MenuDriver>(*window_);
    }
    void TearDown() override
    {
        menu_.reset();
        MapWithoutPrinter::TearDown();
    }

    // Opens the window and brings it to the front as a click on it does.
    void ToFront(const PrintingWindow& w)
    {
        front_ = w.Open(*menu_);
        ASSERT_NE(front_, nullptr);
        front_->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FormListObj->GetFormState(w.Slot) == 1; }));
    }
    void Print(const PrintingWindow& w)
    {
        if (!w.PrintItem.empty()) {
            ASSERT_TRUE(menu_->Click(w.PrintItem));
        } else {
            QWidget* button = window_->Control("PrintSpdBtn");
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
    }
    // Prints the window in front through the print dialog's file output onto the file
    // at Path, which exists (Yes to replace it), with files limited to Limit bytes.
    void PrintOnto(const PrintingWindow& w, const std::string& Path, rlim_t Limit = RLIM_INFINITY)
    {
        test::QtDialogAnswers dialogs({[&](QDialog& d) { test::PrintToFile(d, ToQString(Path)); }, test::Yes});
        messages_.Texts.clear();
        {
            const test::FileSizeLimit limit(Limit);
            Print(w);
        }
        EXPECT_EQ(dialogs.Shown, (std::vector<QString>{"QPrintDialog", "QMessageBox"}));
    }
    // The program goes on as after a print: the notice closed, the cursor back, the main
    // window shown and enabled, the window that printed still shown.
    void ExpectTheProgramGoesOn()
    {
        EXPECT_EQ(PrintSplashForm, nullptr);
        EXPECT_TRUE(front_ && front_->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(window_->isVisible());
        EXPECT_TRUE(window_->isEnabled());
    }
    static std::string Old(const QTemporaryDir& Dir)
    {
        const std::string path = FromQString(Dir.filePath("old.pdf"));
        QFile file(ToQString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldBytes);
        return path;
    }
    static QByteArray Bytes(const std::string& Path)
    {
        QFile file(ToQString(Path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList Files(const QTemporaryDir& Dir)
    {
        return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static inline const QByteArray OldBytes = "%PDF-1.4 an older document, whole";
    std::unique_ptr<test::MenuDriver> menu_;
    QPointer<QWidget> front_; // the window in front
};

TEST_F(PrintToFile, PastTheFileSizeLimitTheOldFileStaysAndTheMessageSaysWhy)
{
    for (const PrintingWindow& w : Windows) {
        SCOPED_TRACE(w.Name);
        ToFront(w);
        QTemporaryDir dir;
        const std::string old = Old(dir);
        PrintOnto(w, old, 1024);
        EXPECT_EQ(messages_.Texts, std::vector<std::string>{"Cannot write " + old + ": " + std::strerror(EFBIG)});
        EXPECT_EQ(Bytes(old), OldBytes);
        EXPECT_EQ(Files(dir), QStringList{"old.pdf"});
        ExpectTheProgramGoesOn();
    }
}

TEST_F(PrintToFile, AFolderNoOneMayWriteInSaysWhyAndLeavesNothing)
{
    // Qt's print dialog refuses a file it cannot open; a printer set to one before (or
    // a folder closed since) reaches the print. /proc takes no new file, not even the
    // super-user's: the system says "No such file or directory".
    test::ScriptedDialogs dialogs;
    for (const PrintingWindow& w : Windows) {
        SCOPED_TRACE(w.Name);
        ToFront(w);
        const std::string unwritable = std::string("/proc/") + w.Name + ".pdf";
        test::PdfPrinter printer(ToQString(unwritable), 72);
        messages_.Texts.clear();
        Print(w);
        EXPECT_EQ(messages_.Texts,
                  std::vector<std::string>{"Cannot write " + unwritable + ": " + std::strerror(ENOENT)});
        EXPECT_FALSE(QFile::exists(ToQString(unwritable)));
        ExpectTheProgramGoesOn();
    }
}

TEST_F(PrintToFile, WithoutALimitTheWholeDocumentReplacesTheOldFile)
{
    ASSERT_TRUE(test::PdfInfoReadable()) << "pdfinfo (poppler-utils) is not installed";
    for (const PrintingWindow& w : Windows) {
        SCOPED_TRACE(w.Name);
        ToFront(w);
        QTemporaryDir dir;
        const std::string old = Old(dir);
        PrintOnto(w, old);
        EXPECT_TRUE(messages_.Texts.empty());
        const test::PdfInfo info = test::ReadPdfInfo(ToQString(old));
        EXPECT_EQ(info.Pages, 1);
        ASSERT_NE(front_, nullptr);
        EXPECT_EQ(info.Title, front_->windowTitle());
        EXPECT_EQ(Files(dir), QStringList{"old.pdf"});
        ExpectTheProgramGoesOn();
    }
}

TEST_F(PrintToFile, ADrawingThatFailsPartWayKeepsTheOldFile)
{
    // A text of several pages whose second page fails.
    const PrintingWindow text{"text",
                              [](test::MenuDriver&) -> QWidget* {
                                  ShowTextWindow("Atlas : Information",
                                                 std::vector<std::string>(400, "A line of the text window"));
                                  return MemoFrm;
                              },
                              TextFormSlot,
                              {"File1", "Print1"}};
    ToFront(text);
    TMemoFrm::OnPrintSheet = [](int Page) {
        if (Page == 2)
            throw ERunError("The second page fails");
    };
    QTemporaryDir dir;
    const std::string old = Old(dir);
    PrintOnto(text, old);
    TMemoFrm::OnPrintSheet = {};
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{"The second page fails"});
    EXPECT_EQ(Bytes(old), OldBytes);
    EXPECT_EQ(Files(dir), QStringList{"old.pdf"});
    ExpectTheProgramGoesOn();
}

// Posts the window system's close of a window (its close box clicked) as the print
// notice shows: it waits in the queue until the print next runs the event loop. Notes
// whether the main window then takes commands.
class tCloseAsThePrintStarts : public QObject {
public:
    tCloseAsThePrintStarts(QWidget& Window, const QWidget& MainWindow) : window_(&Window), main_(MainWindow)
    {
        qApp->installEventFilter(this);
    }
    ~tCloseAsThePrintStarts() override { qApp->removeEventFilter(this); }
    bool Posted = false;
    bool MainWindowEnabled = true;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (!Posted && Event->type() == QEvent::Show && qobject_cast<TPrintSplashForm*>(Watched) != nullptr &&
            window_ != nullptr) {
            QCoreApplication::postEvent(window_->windowHandle(), new QCloseEvent);
            Posted = true;
            MainWindowEnabled = main_.isEnabled();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    const QWidget& main_;
};

// A window closed by its close box while it prints, or the map while a window of it
// prints: the print completes (the words of a print without the close) and the
// window goes after it; the program goes on. The main window, whose commands would
// close or free what is printed, takes none meanwhile.
TEST_F(PrintToFile, AWindowClosedWhileItPrintsGoesOnceItsWholeDocumentIsWritten)
{
    if (!test::PdfWordsReadable())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const auto words = [](const QString& Path) {
        QStringList list;
        for (const test::PdfWord& word : test::PdfWords(Path))
            list << word.Text;
        return list.join(' ').toStdString();
    };
    // The text window's print runs no event loop of its own (its print dialog is modal).
    // The map's close takes the key and the profile window with it; the map opens again.
    for (const PrintingWindow& w : {Windows[0], Windows[1], Windows[2]})
        for (const bool closeTheMap : {true, false}) {
            if (w.Slot == MapFormSlot && closeTheMap)
                continue;
            SCOPED_TRACE(std::string(w.Name) + (closeTheMap ? ", the map closed" : ", closed"));
            if (MapFrm == nullptr) {
                AnswerOk(60, -60, -90, 90);
                ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
                ASSERT_NE(MapFrm, nullptr);
            }
            ASSERT_NO_FATAL_FAILURE(ToFront(w));
            const QString whole = dir.filePath(QString(w.Name) + "-whole.pdf");
            {
                const test::PdfPrinter printer(whole, 150);
                Print(w);
            }
            front_->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return FormListObj->GetFormState(w.Slot) == 1; }));
            const QString closing = dir.filePath(QString(w.Name) + "-closed.pdf");
            const QPointer<QWidget> closed = closeTheMap ? MapFrm : front_.data();
            ASSERT_NE(closed, nullptr);
            {
                const test::PdfPrinter printer(closing, 150);
                const tCloseAsThePrintStarts close(*closed, *window_);
                Print(w);
                EXPECT_TRUE(close.Posted);
                EXPECT_FALSE(close.MainWindowEnabled);
            }
            EXPECT_FALSE(words(whole).empty());
            EXPECT_EQ(words(closing), words(whole));
            EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); })) << "the window stayed";
            EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
            EXPECT_EQ(PrintSplashForm, nullptr);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(window_->isVisible());
            EXPECT_TRUE(window_->isEnabled());
        }
}

} // namespace
} // namespace torva
