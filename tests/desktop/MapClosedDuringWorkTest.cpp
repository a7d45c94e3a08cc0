// The map closed through the window manager while the program works on it: a print to
// a PDF file, a grid export, and a redraw from the main window (Map > Adjacent > South)
// of a map the user shaded or minimised. The close arrives as the command runs the
// event loop for the first time, half-way and for the last time: the work completes
// (the same document or file as without the close), the map closes after it, and the
// program goes on.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OnADesktop.h"
#include "app/MainFormChart.h"
#include "app/DialogControls.h"
#include "app/frmExport.h"
#include "app/frmSelect.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "support/PdfPrinter.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

namespace torva::test {
namespace {

// How the user put the map away before a redraw, and how the window manager then
// shows it.
struct tPutAway {
    std::function<void(XDesktop&, XDesktop::Window)> Away;
    std::function<bool(const XDesktop&, XDesktop::Window)> IsAway;
};

const tPutAway Shaded{
    [](XDesktop& Desktop, XDesktop::Window Map) { Desktop.ChangeState(Map, XDesktop::StateChange::Add, "SHADED"); },
    [](const XDesktop& Desktop, XDesktop::Window Map) {
        return Desktop.HasState(Map, "SHADED") && !Desktop.HasState(Map, "HIDDEN");
    }};
const tPutAway Minimised{[](XDesktop& Desktop, XDesktop::Window Map) { Desktop.Minimise(Map); },
                         [](const XDesktop& Desktop, XDesktop::Window Map) {
                             return !Desktop.Shown(Map) && Desktop.HasState(Map, "HIDDEN");
                         }};

enum class tWritten { Nothing, Pdf, Ascii };

// A work on the map: the command that runs it (its menu items and handler), what it
// writes, and, for a redraw, the map put away before it and what the command changes.
struct tWork {
    const char* Name;
    std::vector<const char*> Menu;
    const char* Handler;
    tWritten Writes = tWritten::Nothing;
    std::optional<tPutAway> PutAway;
    std::function<double()> Changed;
};

void PrintTo(const tWork& Work, std::ostream* Out)
{
    *Out << Work.Name;
}

// Counts the times a command runs the event loop (from its dispatch on), the runs at
// which the user could close the map (the window manager has it on its list: not while
// the program has it hidden) and the closes the map receives. From the run CloseAt on,
// at the first at which the map can be closed, it has the window manager close the
// map and waits, in that run, until the close has reached the map.
class tCloseInTheCommand : public QObject {
public:
    tCloseInTheCommand(TMainFrm& Window, std::string Handler, std::function<bool()> Closable,
                       std::function<::testing::AssertionResult()> Close)
        : window_(Window), handler_(std::move(Handler)), closable_(std::move(Closable)), close_(std::move(Close))
    {
        qApp->installEventFilter(this);
        window_.DispatchObserver = [this](const std::string& Name, QObject*) {
            if (Name == handler_)
                running_ = true;
        };
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] { Awake(); });
    }
    ~tCloseInTheCommand() override
    {
        window_.DispatchObserver = nullptr;
        qApp->removeEventFilter(this);
    }

    int CloseAt = 0; // 0: the map is not closed
    int Runs = 0;
    std::vector<int> ClosableRuns;
    int ClosedAt = 0;
    int MapCloses = 0;
    ::testing::AssertionResult Closed = ::testing::AssertionFailure()
                                        << "the map could not be closed at that run of the event loop or later";
    void CommandEnded() { running_ = false; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Close && Watched == MapFrm)
            ++MapCloses;
        return false;
    }

private:
    void Awake()
    {
        if (!running_ || stepping_ || ClosedAt > 0)
            return;
        ++Runs;
        stepping_ = true;
        if (closable_()) {
            ClosableRuns.push_back(Runs);
            if (CloseAt > 0 && Runs >= CloseAt) {
                Closed = close_();
                ClosedAt = Runs;
            }
        }
        stepping_ = false;
    }

    TMainFrm& window_;
    std::string handler_;
    std::function<bool()> closable_;
    std::function<::testing::AssertionResult()> close_;
    bool running_ = false;
    bool stepping_ = false;
};

class MapClosedDuringWork : public OnADesktop, public ::testing::WithParamInterface<tWork> {
protected:
    void SetUp() override
    {
        OnADesktop::SetUp();
        previousExport_ = TExportFrm::ShowModal;
        // An ASCII grid export onto the run's file.
        TExportFrm::ShowModal = [this](TExportFrm& Form) {
            Form.editGFile->setText(QString::fromStdString(exportFile_));
            Form.rgGridFormat->SetItemIndex(2);
            Form.rgGridFormatClick();
            Form.btnOK->click();
            return Form.result();
        };
    }

    void TearDown() override
    {
        TExportFrm::ShowModal = previousExport_;
        OnADesktop::TearDown();
    }

    // A new map of the Atlantic, shown and framed, put away as the case says. The map
    // before it is closed.
    ::testing::AssertionResult MapReady()
    {
        if (MapFrm != nullptr) {
            desktop_.Close(Id(MapFrm));
            if (::testing::AssertionResult closed = Settled([] { return MapFrm == nullptr; }); !closed)
                return closed << " (the map before closed)";
        }
        AnswerOk(60, -60, -90, 90);
        if (!menu_->Click({"Select1", "ChartDef"}))
            return ::testing::AssertionFailure() << "Select > Chart Definition not reached";
        if (::testing::AssertionResult shown = Settled([this] {
                return MapFrm != nullptr && MapFrm->isVisible() && !MapFrm->Redrawing &&
                       desktop_.Shown(Id(MapFrm)) && desktop_.Frame(Id(MapFrm)).has_value();
            });
            !shown)
            return shown << " (the map opened)";
        const tWork& work = GetParam();
        if (work.Writes == tWritten::Pdf) {
            // In front: File > Print prints the map.
            desktop_.Activate(Id(MapFrm));
            return Settled([] { return MapFrm != nullptr && FormListObj->GetFormState(MapFormSlot) == 1; })
                   << " (the map in front)";
        }
        if (!work.PutAway)
            return ::testing::AssertionSuccess();
        work.PutAway->Away(desktop_, Id(MapFrm));
        return Settled([&] {
                   return MapFrm != nullptr && !MapFrm->Redrawing && work.PutAway->IsAway(desktop_, Id(MapFrm));
               })
               << " (the map put away)";
    }

    // Runs the work with the map closed at the run CloseAt of the event loop or the
    // first after it at which it can be closed (0: not closed); Output is where it
    // writes. Returns the runs at which the map could be closed.
    std::vector<int> Run(int CloseAt, const QString& Output)
    {
        const tWork& work = GetParam();
        std::optional<PdfPrinter> printer;
        if (work.Writes == tWritten::Pdf)
            printer.emplace(Output, 100);
        exportFile_ = Output.toStdString();
        tCloseInTheCommand watch(
            *window_, work.Handler, [this] { return MapClosable(); }, [this] { return CloseTheMapHere(); });
        watch.CloseAt = CloseAt;
        closes_ = &watch.MapCloses;
        EXPECT_TRUE(menu_->Click(work.Menu));
        watch.CommandEnded();
        closes_ = nullptr;
        if (CloseAt > 0) {
            EXPECT_TRUE(watch.Closed) << "from run " << CloseAt << " of " << watch.Runs << " on, closed at run "
                                      << watch.ClosedAt;
        }
        return watch.ClosableRuns;
    }

    // The map is on the window manager's list once it has handled what the program
    // asked of it so far: the user can close it.
    bool MapClosable()
    {
        if (MapFrm == nullptr || Id(MapFrm) == 0)
            return false;
        ProgramSync::ProgramRequestsSent();
        if (!desktop_.SyncWithWindowManager(time_.StepMs()))
            return false;
        const std::vector<XDesktop::Window> clients = desktop_.Clients();
        return std::find(clients.begin(), clients.end(), Id(MapFrm)) != clients.end();
    }

    // The window manager's close of the map, handled by the program before this returns.
    ::testing::AssertionResult CloseTheMapHere()
    {
        if (MapFrm == nullptr)
            return ::testing::AssertionFailure() << "no map to close";
        const int closes = *closes_;
        desktop_.Close(Id(MapFrm));
        if (QTest::qWaitFor([&] { return *closes_ > closes; }, time_.StepMs()))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window manager's close of the map did not reach it; " << Seen();
    }

    // What the work wrote, as a reader finds it: the words of a document, a file's bytes.
    QByteArray Written(const QString& Output) const
    {
        if (GetParam().Writes == tWritten::Pdf) {
            QByteArray words;
            for (const PdfWord& word : PdfWords(Output))
                words += word.Text.toUtf8() + ' ';
            return words;
        }
        QFile file(Output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScriptedDialogs dialogs_;
    QTemporaryDir out_;
    std::string exportFile_;
    int* closes_ = nullptr;
    std::function<int(TExportFrm&)> previousExport_;
};

TEST_P(MapClosedDuringWork, TheWorkCompletesThenTheMapCloses)
{
    const tWork& work = GetParam();
    if (work.Writes == tWritten::Pdf && !PdfWordsReadable())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(MapReady());
    const QString extension = work.Writes == tWritten::Pdf ? ".pdf" : ".asc";
    const QString undisturbed = out_.filePath("undisturbed" + extension);
    const std::vector<int> closable = Run(0, undisturbed);
    ASSERT_FALSE(closable.empty()) << "the command did not run the event loop with the map on the screen";
    const QByteArray whole = Written(undisturbed);
    if (work.Writes != tWritten::Nothing) {
        ASSERT_FALSE(whole.isEmpty());
    }

    // The first, the middle and the last time the command runs the loop with the map
    // where the user can close it.
    for (const int at : {closable.front(), closable[closable.size() / 2], closable.back()}) {
        SCOPED_TRACE("the map closed at run " + std::to_string(at));
        ASSERT_TRUE(MapReady());
        const double before = work.Changed ? work.Changed() : 0;
        const QString output = out_.filePath(QString("closed-at-%1").arg(at) + extension);
        Run(at, output);
        EXPECT_TRUE(Settled([] { return MapFrm == nullptr; })) << "the map stayed";
        EXPECT_TRUE(Settled([this] { return window_->isVisible() && window_->isEnabled(); }));
        if (work.Writes != tWritten::Nothing) {
            EXPECT_EQ(Written(output), whole);
        }
        if (work.Changed) {
            EXPECT_NE(work.Changed(), before) << "the command did not complete";
        }
        EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
    }
    // The program goes on: a new map opens.
    EXPECT_TRUE(MapReady());
}

double South()
{
    return CurrentChart->Area->GetSouth();
}

double GraticuleShown()
{
    return CurrentChart->Graticule.Visible;
}

const std::vector<const char*> AdjacentSouth{"Map1", "Adjacent1", "South1"};
const std::vector<const char*> Graticule{"Display1", "DisplayGraticule"};

INSTANTIATE_TEST_SUITE_P(
    OnADesktop, MapClosedDuringWork,
    ::testing::Values(tWork{"PrintToAPdfFile", {"File1", "Print1"}, "Print1Click", tWritten::Pdf, {}, {}},
                      tWork{"GridExport", {"File1", "Export1", "ExportGrid"}, "ExportGridClick", tWritten::Ascii, {},
                            {}},
                      tWork{"AdjacentOfAShadedMap", AdjacentSouth, "South1Click", tWritten::Nothing, Shaded, South},
                      // The new area's map is shown: the user can close it only before.
                      tWork{"AdjacentOfAMinimisedMap", AdjacentSouth, "South1Click", tWritten::Nothing, Minimised,
                            South},
                      tWork{"GraticuleOnAMinimisedMap", Graticule, "DisplayGraticuleClick", tWritten::Nothing,
                            Minimised, GraticuleShown}),
    [](const ::testing::TestParamInfo<tWork>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace torva::test
