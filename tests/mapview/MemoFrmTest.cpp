/*
 * Drives the text window through ShowTextWindow and the global MemoFrm, and checks what the user
 * would see, store, copy, save or print. The TextWindow fixture supplies the globals the window
 * relies on, with scripted answers in place of real dialogs, so a test sets an answer, calls a
 * window method and reads back the result. TextPrinting adds a printer that writes a PDF into the
 * same temporary directory and a hook that records each printed sheet. The layout tests need no
 * window: they call the page and wrapping functions with made-up measurements.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/FormList.h"
#include "core/uPrinter.h"
#include "core/uRegistry.h"
#include "core/uTextWindow.h"
#include "mapview/TextPrintLayout.h"
#include "mapview/frmMap.h"
#include "mapview/uMemoFrm.h"
#include "platform/Checked.h"
#include "platform/CommonDialogs.h"
#include "platform/RunError.h"
#include "platform/Settings.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

// Binary mode keeps the CR LF pairs that the save tests compare. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("Line " + std::to_string(i));
    return lines;
}

struct TextWindow : ::testing::Test {
    test::TempSettings settings;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tFormListClass> forms;
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // Raised through the UpdateCommandButtons link, which holds a pointer to this fixture until
    // TearDown clears the links.
    int commandUpdates = 0;

    void SetUp() override
    {
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        forms = std::make_unique<tFormListClass>();
        FormListObj = forms.get();
        // Cleared before the counter is hooked in, so no link from elsewhere is called during the
        // test.
        TMapFrm::Links = {};
        TMapFrm::Links.UpdateCommandButtons = [this] { ++commandUpdates; };
        InstallMemoFrm(nullptr);
    }
    void TearDown() override
    {
        // The window goes first: closing it stores its placement and updates the child list and
        // command buttons, which needs the objects released below.
        CloseMemoFrm();
        InstallTextWindow({});
        TMapFrm::Links = {};
        TMemoFrm::OnPrintSheet = {};
        // Each global is set to null before its object is freed, so neither is left pointing at a
        // dead object.
        FormListObj = nullptr;
        forms.reset();
        RegObj = nullptr;
        store.reset();
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // A missing value reads as an empty string, so a comparison with a stored number then fails as
    // an ordinary mismatch.
    std::string Stored(const std::string& name)
    {
        SettingsKey key;
        return key->Read("Window", name).value_or("");
    }
};

TEST_F(TextWindow, TheSeamShowsCaptionAndLinesInOneWindow)
{
    EXPECT_EQ(MemoFrm, nullptr);
    ShowTextWindow("Atlas : Undersea Feature", {"Name: Alpha Seamount", "", "Depth: 1200"});
    ASSERT_NE(MemoFrm, nullptr);
    // Kept so that the second text can be shown to arrive in the same object, not in a
    // replacement.
    TMemoFrm* first = MemoFrm;
    EXPECT_EQ(first->windowTitle(), "Atlas : Undersea Feature");
    EXPECT_EQ(first->Lines(), (std::vector<std::string>{"Name: Alpha Seamount", "", "Depth: 1200"}));
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(first->Memo1->isReadOnly());

    // A second answer reuses the window with its own caption and lines.
    ShowTextWindow("Atlas : Survey", {"Survey 12"});
    EXPECT_EQ(MemoFrm, first);
    EXPECT_EQ(first->windowTitle(), "Atlas : Survey");
    EXPECT_EQ(first->Lines(), std::vector<std::string>{"Survey 12"});

    // MemoFrm is null as soon as this returns; no posted events have to be delivered first, unlike
    // after close().
    CloseMemoFrm();
    EXPECT_EQ(MemoFrm, nullptr);
}

TEST_F(TextWindow, ActivationAndClosingKeepTheChildListAndThePlacement)
{
    ShowTextWindow("Text", {"a"});
    MemoFrm->move(30, 70);
    MemoFrm->resize(400, 200);
    MemoFrm->FormActivate();
    EXPECT_EQ(FormListObj->GetFormState(TextFormSlot), 1);
    // Read after activation, so that a higher count later can be put down to the closing.
    const int updates = commandUpdates;
    MemoFrm->close();
    // Closing leaves the deletion to a deferred event. No event loop runs here, so the test
    // delivers it itself before it looks at MemoFrm.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MemoFrm, nullptr);
    EXPECT_EQ(FormListObj->GetFormState(TextFormSlot), 0);
    EXPECT_GT(commandUpdates, updates);
    EXPECT_EQ(Stored("MemoXPos"), "30");
    EXPECT_EQ(Stored("MemoYPos"), "70");

    // A new window opens at the stored place.
    ShowTextWindow("Text", {"b"});
    EXPECT_EQ(MemoFrm->pos(), QPoint(30, 70));
}

TEST_F(TextWindow, TheScrollBarComesAndGoesWithTheLines)
{
    ShowTextWindow("Text", {"short"});
    TMemoFrm& frm = *MemoFrm;
    EXPECT_FALSE(frm.HasScrollBar());
    const int width = frm.width();
    // The width the current style gives a scroll bar, by which the window is expected to grow and
    // shrink.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    // Enough lines to overflow at 15 pixels or more each: a height of 300 gives 25 lines, or 375
    // pixels.
    const int many = frm.Memo1->height() / 15 + 5;
    frm.SetLines(Numbered(many));
    frm.resize(frm.width(), frm.height());
    // Called directly, so the check does not depend on a resize event arriving.
    frm.FormResize();
    EXPECT_TRUE(frm.HasScrollBar());
    EXPECT_EQ(frm.width(), width + bar);

    frm.SetLines({"short again"});
    frm.FormResize();
    EXPECT_FALSE(frm.HasScrollBar());
    // Back to the starting width exactly, so repeated changes of text cannot make the window creep
    // wider.
    EXPECT_EQ(frm.width(), width);
}

// Text shown into the minimised window (a query's answer while the user keeps the
// window down): restored, the window has the scroll bar of that text and is wider or
// narrower by it, as in the normal state. A restore from minimised brings no resize.
TEST_F(TextWindow, ARestoreFitsTheScrollBarToTheTextShownWhileMinimised)
{
    ShowTextWindow("Text", {"short"});
    // Taken without a scroll bar; both cases measure from it.
    const int width = MemoFrm->width();
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const std::vector<std::string> many = Numbered(MemoFrm->Memo1->height() / 15 + 5);
    struct Case {
        const char* Text;
        std::vector<std::string> Before;
        std::vector<std::string> After;
        bool ScrollBar; // with After
        int Width;
    };
    // Both cases run in one window. The first leaves it wider by the bar, and the second starts
    // from that state and must return to the plain width.
    const Case cases[] = {
        {"long after short", {"short"}, many, true, width + bar},
        {"short after long", many, {"short"}, false, width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ShowTextWindow("Text", c.Before);
        // The earlier text must give the opposite state, or the final check would pass without any
        // change on restore.
        ASSERT_NE(MemoFrm->HasScrollBar(), c.ScrollBar);
        MemoFrm->showMinimized();
        ShowTextWindow("Text", c.After);
        MemoFrm->showNormal();
        EXPECT_EQ(MemoFrm->HasScrollBar(), c.ScrollBar);
        EXPECT_EQ(MemoFrm->width(), c.Width);
    }
}

// The scroll bar follows the lines as shown: a few lines too long for the window
// overflow once wrapped.
TEST_F(TextWindow, WrappedLinesCountForTheScrollBar)
{
    // The phrase has 14 characters, so the loop stops after 58 rounds at 812.
    std::string paragraph;
    while (paragraph.size() < 800)
        paragraph += "wrapped words ";
    struct Case {
        const char* Text;
        std::vector<std::string> Lines;
        bool ScrollBar;
    };
    const Case cases[] = {
        {"a few short lines", Numbered(4), false},
        {"a few very long lines", std::vector<std::string>(4, paragraph), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ShowTextWindow("Text", c.Lines);
        TMemoFrm& frm = *MemoFrm;
        // Four lines at 15 pixels make 60, less than the text area's height, so a scroll bar in
        // the second case can come from wrapping alone.
        ASSERT_LT(int64_t{15} * static_cast<int64_t>(c.Lines.size()), frm.Memo1->height())
            << "the lines fit unwrapped";
        EXPECT_EQ(frm.HasScrollBar(), c.ScrollBar);
        // What shows: the bar, and it reaches the last line.
        QScrollBar& bar = *frm.Memo1->verticalScrollBar();
        EXPECT_EQ(bar.isVisible(), c.ScrollBar);
        // A maximum above zero means there is text beyond the visible part to scroll to.
        EXPECT_EQ(bar.maximum() > 0, c.ScrollBar);
        // Closed so that the next case starts with a new window, not one already widened.
        CloseMemoFrm();
    }
}

TEST_F(TextWindow, CopyWithoutSelectionCopiesEverything)
{
    ShowTextWindow("Text", {"first", "second"});
    // Emptied so that text left from before cannot satisfy the check.
    QApplication::clipboard()->clear();
    MemoFrm->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "first\nsecond");
    // Copying everything must not leave the whole text selected on screen.
    EXPECT_FALSE(MemoFrm->Memo1->textCursor().hasSelection());

    QTextCursor cursor = MemoFrm->Memo1->textCursor();
    cursor.setPosition(6);
    // The text is "first", a line break and "second": positions 0 to 4, 5, and 6 to 11. Keeping
    // the anchor at 6 while moving to 12 selects the second line.
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    MemoFrm->Memo1->setTextCursor(cursor);
    MemoFrm->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "second");
}

TEST_F(TextWindow, AClickInTheTextOffersTheFont)
{
    ShowTextWindow("Text", {"first", "second"});
    // Something must be selected for the click to be seen clearing it.
    MemoFrm->Memo1->selectAll();
    const QFont before = MemoFrm->Memo1->font();
    dialogs.Answer = false;
    MemoFrm->Memo1Click();
    EXPECT_FALSE(MemoFrm->Memo1->textCursor().hasSelection());
    EXPECT_EQ(MemoFrm->Memo1->font(), before);

    dialogs.Answer = true;
    dialogs.Font = QFont("Serif", 20);
    MemoFrm->Memo1Click();
    // Two entries, because the cancelled click showed the dialog as well.
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"Font", "Font"}));
    EXPECT_EQ(MemoFrm->Memo1->font().family(), "Serif");
    EXPECT_EQ(MemoFrm->Memo1->font().pointSize(), 20);
}

TEST_F(TextWindow, SaveAsWritesTheExactLines)
{
    test::MessageRecorder messages(mbNo);
    ShowTextWindow("Text", {"Name: Alpha", "", "  indented  ", "last"});
    // Given without an extension; the save is expected to add .txt.
    dialogs.FileName = Path("answer");
    MemoFrm->SaveAs();
    EXPECT_EQ(dialogs.LastFileDialog.Title, "Save Text As");
    EXPECT_EQ(dialogs.LastFileDialog.Filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs.LastFileDialog.FilterIndex, 1);
    EXPECT_EQ(dialogs.LastFileDialog.FileName, "");
    EXPECT_EQ(MemoFrm->FileName, Path("answer.txt"));
    // Blank lines and outer spaces survive, and the last line ends in CR LF like the others.
    EXPECT_EQ(ReadFile(Path("answer.txt")), "Name: Alpha\r\n\r\n  indented  \r\nlast\r\n");
    // The file was new, so nothing had to be asked.
    EXPECT_TRUE(messages.Texts.empty());

    // The same name again: asked, and No leaves the file as it was.
    MemoFrm->SetLines({"other"});
    MemoFrm->SaveAs();
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], Path("answer.txt") + " already exists. Do you want to overwrite it ?");
    EXPECT_EQ(ReadFile(Path("answer.txt")), "Name: Alpha\r\n\r\n  indented  \r\nlast\r\n");
    // Yes overwrites.
    messages.Answer = mbYes;
    MemoFrm->SaveText();
    EXPECT_EQ(ReadFile(Path("answer.txt")), "other\r\n");
}

TEST_F(TextWindow, AReadOnlyFileIsNotOverwritten)
{
    test::MessageRecorder messages(mbYes);
    const std::string path = Path("locked.txt");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // permissions change.
    std::ofstream(path) << "kept";
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner);
    ShowTextWindow("Text", {"new"});
    // Set directly, so SaveText has a target without a dialog having supplied one.
    MemoFrm->FileName = path;
    dialogs.Answer = false; // the save dialog that follows is cancelled
    MemoFrm->SaveText();
    ASSERT_FALSE(messages.Texts.empty());
    // This message carries the bare file name, while the overwrite question carries the full path.
    EXPECT_EQ(messages.Texts[0], "locked.txt is read only.");
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"Save"});
    EXPECT_EQ(ReadFile(path), "kept");
    // Made writable again so that the temporary directory can be removed where read-only files
    // resist deletion.
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(TextWindow, AFailedWriteIsReported)
{
    ShowTextWindow("Text", {"x"});
    // The folders do not exist, so the file cannot be created, and the error must reach the caller
    // as an exception.
    MemoFrm->FileName = Path("missing/dir/out.txt");
    EXPECT_THROW(MemoFrm->SaveText(), EInOutError);
}

TEST(TextPrintLayout, A4WithInchMarginsAt600Dpi)
{
    const TPageSetupDialog page; // 1-inch margins on A4
    const tTextPageGeometry g = TextPageGeometry(page, 0, 0, 600, 600);
    EXPECT_EQ(g.X, 600);
    EXPECT_EQ(g.Top, 600);
    EXPECT_EQ(g.Bottom, 6415);
    // A4 is 8267 thousandths of an inch wide; less two margins of 1000 that leaves 6267. At 600
    // dots an inch each thousandth is 0.6 dot, giving 3760.
    EXPECT_EQ(g.Width, Round(6267 * 0.6));
    // Lines at 600, 650, ...: the one at 6300 still has a follower (6300 + 99 <= 6415),
    // the one at 6350 does not: 116 lines a page.
    EXPECT_EQ(PageStarts(300, 50, 600, 6415), (std::vector<size_t>{0, 116, 232}));
    // A page filled exactly is not followed by an empty one, a single line more starts a second
    // page at index 116, and no lines give no page.
    EXPECT_EQ(PageStarts(116, 50, 600, 6415), std::vector<size_t>{0});
    EXPECT_EQ(PageStarts(117, 50, 600, 6415), (std::vector<size_t>{0, 116}));
    EXPECT_TRUE(PageStarts(0, 50, 600, 6415).empty());
    // Offsets move the text towards the paper's corner.
    const tTextPageGeometry shifted = TextPageGeometry(page, 250, 500, 600, 300);
    EXPECT_EQ(shifted.X, 450);
    EXPECT_EQ(shifted.Top, 150);
}

TEST(TextPrintLayout, WrapsAtBlanksAndInsideLongWords)
{
    // Ten units a character, so a width of 50 holds five characters and 40 holds four.
    const auto measure = [](const std::string& s) { return static_cast<int32_t>(s.size()) * 10; };
    // An empty line still yields one piece, which keeps blank lines in the printout.
    EXPECT_EQ(WrapLine("", 50, measure), std::vector<std::string>{""});
    EXPECT_EQ(WrapLine("short", 50, measure), std::vector<std::string>{"short"});
    EXPECT_EQ(WrapLine("aaaa bbbb cc", 50, measure), (std::vector<std::string>{"aaaa", "bbbb", "cc"}));
    EXPECT_EQ(WrapLine("abcdefghijkl", 50, measure), (std::vector<std::string>{"abcde", "fghij", "kl"}));
    // The whole run of blanks at the break is dropped, so the next piece does not start indented.
    EXPECT_EQ(WrapLine("ab   cd", 40, measure), (std::vector<std::string>{"ab", "cd"}));
}

TEST(TextPrintLayout, ALongLineIsMeasuredInPiecesAboutAsLongAsAPrintedOne)
{
    // Totals the characters handed to measure, a count of work that does not depend on the
    // machine's speed.
    size_t measured = 0;
    const auto measure = [&measured](const std::string& s) {
        measured += s.size();
        return static_cast<int32_t>(s.size()) * 10;
    };
    std::string words;
    while (words.size() < 100000)
        words += "abcdefg ";
    const struct {
        std::string Line;
        // A width of 800 holds 80 characters, and 100000 / 80 is 1250. The words take 8 characters
        // each with their blank, so ten fill a piece and 12500 words also make 1250.
        size_t Pieces;
    } cases[] = {{std::string(100000, 'x'), 1250}, {words, 1250}};
    for (const auto& c : cases) {
        measured = 0;
        const std::vector<std::string> pieces = WrapLine(c.Line, 800, measure);
        EXPECT_EQ(pieces.size(), c.Pieces);
        EXPECT_EQ(pieces.front(), c.Line.substr(0, pieces.front().size()));
        // Each printed line of 80 characters is measured a few times over, not the
        // whole rest of the line.
        EXPECT_LT(measured, 20 * c.Line.size());
    }
}

// The printer is destroyed before the base fixture's temporary directory, which holds its output
// file.
struct TextPrinting : TextWindow {
    QPrinter printer{QPrinter::HighResolution};
    std::vector<int> sheets;

    void SetUp() override
    {
        TextWindow::SetUp();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("text.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(150);
        InstallPrinter(&printer);
        // Records the page number of each sheet in printing order; the base TearDown removes the
        // hook.
        TMemoFrm::OnPrintSheet = [this](int page) { sheets.push_back(page); };
    }
    void TearDown() override
    {
        // Uninstalled while the printer still exists, so the global printer never refers to a
        // destroyed one.
        InstallPrinter(nullptr);
        TextWindow::TearDown();
    }
    // Pages in the PDF file.
    int PdfPages()
    {
        QFile file(dir.filePath("text.pdf"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray pdf = file.readAll();
        return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                                pdf.count("/Type /Page>"));
    }
};

TEST_F(TextPrinting, OnePageTwiceGivesTwoSheets)
{
    ShowTextWindow("Short text", Numbered(5));
    dialogs.Copies = 2;
    MemoFrm->PrintText();
    EXPECT_EQ(sheets, (std::vector<int>{1, 1}));
    // Two pages in the file, not four: the copies are not multiplied again by the printer's own
    // copy count.
    EXPECT_EQ(PdfPages(), 2);
    EXPECT_EQ(MainDialogs().PrintDialog()->Copies, 2);
    EXPECT_EQ(printer.copyCount(), 2);
}

TEST_F(TextPrinting, EachPageRepeatsBeforeTheNext)
{
    // Enough lines for three pages (and not four) in any font of about 12 pixels.
    ShowTextWindow("Long text", Numbered(120));
    dialogs.Copies = 3;
    MemoFrm->PrintText();
    ASSERT_FALSE(sheets.empty());
    // Pages are printed in rising order, so the last sheet bears the page count.
    const int pages = sheets.back();
    // With one page, the order of copies and pages could not be told apart.
    ASSERT_GE(pages, 2);
    std::vector<int> expected;
    // Three copies of three pages give 1 1 1 2 2 2 3 3 3, not 1 2 3 three times.
    for (int p = 1; p <= pages; ++p)
        expected.insert(expected.end(), 3, p);
    EXPECT_EQ(sheets, expected);
    EXPECT_EQ(PdfPages(), 3 * pages);
}

TEST_F(TextPrinting, ACancelledDialogPrintsNothing)
{
    ShowTextWindow("Text", Numbered(3));
    dialogs.Answer = false;
    MemoFrm->PrintText();
    EXPECT_TRUE(sheets.empty());
    // The file must not even be started, which the empty sheet list alone would not show.
    EXPECT_FALSE(QFile::exists(dir.filePath("text.pdf")));
}

} // namespace
