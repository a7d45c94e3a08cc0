// The Info menu (plain-text documents about the data on the current map, shown in the
// text window), the data-set user guide, and the choice of the gridded data file.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QFontMetrics>
#include <QTextDocument>
#include <QTextEdit>

#include <sstream>
#include <string>
#include <vector>

#include "app/GridChoice.h"
#include "app/MainForm.h"
#include "app/MainFormItems.h"
#include "app/MapRebuild.h"
#include "core/uChart.h"
#include "core/uFullScreen.h"
#include "core/uRegistry.h"
#include "data/uSheet.h"
#include "data/uVirtualGrid.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "mapview/uMemoFrm.h"
#include "platform/InputFile.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// One document of the Info menu; entry 0 is the fixed first item "DAEF1".
struct TInfoEntry {
    std::string File;    // at most 12 characters
    std::string Caption; // at most 60 characters
};

// The table of the last opening of the Info menu.
std::vector<TInfoEntry>& InfoTable()
{
    static std::vector<TInfoEntry> table;
    return table;
}

constexpr const char* kInfoIndex = "InfoIndex";

void AddEntry(std::vector<TInfoEntry>& Table, const std::string& File, const std::string& Caption)
{
    constexpr size_t kMaxEntries = 35;
    if (Table.size() < kMaxEntries)
        Table.push_back({File.substr(0, 12), Caption.substr(0, 60)});
}

std::vector<TInfoEntry> BuildInfoTable()
{
    const IMenuItems& items = MenuItems();
    const tChartObj& chart = *CurrentChart;
    const bool noMap = MapFrm == nullptr;
    std::vector<TInfoEntry> table;
    AddEntry(table, "GEXPORT.TXT", "Gridded Data Export Formats");
    AddEntry(table, "VEXPORT.TXT", "Vector Data Export Formats");
    if (chart.IsTORVA()) {
        const int sheets = SheetChart != nullptr ? SheetChart->MainSheetCount() : 0;
        for (int i = 1; i <= sheets; ++i)
            AddEntry(table, "TORVA" + SheetChart->Area(i).GetNameNoDots() + ".TXT",
                     "Documentation for TORVA Sheet " + SheetChart->Area(i).GetName());
    } else if (chart.IsIBCM()) {
        AddEntry(table, "IBCM.TXT", "General Documentation for the IBCM");
    }
    if (noMap || items.Checked("DisplayTrackline")) {
        if (chart.UseTORVATracklines != 0)
            AddEntry(table, "TORVATRK.TXT", "TORVA Trackline Control");
        else
            AddEntry(table, "GEODAS.TXT", "IHO DCDB Trackline Inventory");
    }
    // The coastline documents go together, whatever the trackline source.
    if (noMap || !items.Checked("NotWVSRes1")) {
        AddEntry(table, "WVS.TXT", "World Vector Shoreline");
        AddEntry(table, "SCAR.TXT", "SCAR Antarctic Coastline");
    }
    bool featureLayer = noMap;
    for (const char* item : {"DisplayTrackline", "DisplayAreaOutline", "DisplayIsolatedSounding", "DisplayUFNSymbol",
                             "DisplayUFNName", "DisplayIsland", "DisplayPlaceName"})
        featureLayer = featureLayer || items.Checked(item);
    if (featureLayer)
        AddEntry(table, "FEATURES.TXT", "Geographic Feature Names");
    return table;
}

// The lines of a text file, without their line ends; false, with the reason, when it
// cannot be read.
bool ReadTextLines(const std::string& Path, std::vector<std::string>& Lines, std::string& Reason)
{
    std::istringstream file;
    if (!OpenInputFile(file, NativePath(Path), Reason))
        return false;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Lines.push_back(line);
    }
    return true;
}

} // namespace

void TMainFrm::Info1Click(QObject*)
{
    CancelTools();
    if (ProfileFrm != nullptr) {
        CloseProfileWindow();
        MenuItems().SetChecked("Profile1", false);
    }
    InfoTable() = BuildInfoTable();

    QMenu* menu = Submenu("Info1");
    const QList<QAction*> items = menu->actions();
    for (qsizetype i = 1; i < items.size(); ++i) {
        menu->removeAction(items[i]);
        items[i]->deleteLater();
    }
    if (QAction* first = Item("DAEF1"))
        first->setProperty(kInfoIndex, 0);
    for (size_t i = 1; i < InfoTable().size(); ++i) {
        auto* action = new QAction(ToQString(InfoTable()[i].Caption), menu);
        action->setObjectName(QStringLiteral("InfoItem%1").arg(i));
        action->setProperty(kInfoIndex, int(i));
        connect(action, &QAction::triggered, this,
                [this, action] { Dispatch("InfoShowClick", &TMainFrm::InfoShowClick, action); });
        menu->addAction(action);
    }
}

void TMainFrm::InfoShowClick(QObject* Sender)
{
    // The entry by its place in the menu; the first item is always the grid formats.
    const int index = Sender != nullptr ? Sender->property(kInfoIndex).toInt() : 0;
    const std::vector<TInfoEntry> fixed{{"GEXPORT.TXT", "Gridded Data Export Formats"}};
    const std::vector<TInfoEntry>& table = InfoTable().empty() ? fixed : InfoTable();
    if (index < 0 || size_t(index) >= table.size())
        return;

    CloseMemoFrm();
    const std::string directory = RegObj != nullptr ? RegObj->DocumentationDirectory : std::string();
    const std::string path = directory + table[size_t(index)].File;
    std::vector<std::string> lines;
    if (std::string reason; !ReadTextLines(path, lines, reason)) {
        ShowMessage(path + " cannot be opened: " + reason);
        return;
    }
    MemoFrm = new TMemoFrm(this);
    MemoFrm->setWindowTitle(QCoreApplication::applicationName() + " : Information");
    MemoFrm->SetLines(lines);
    RefreshWorkArea();
    // Seventy columns wide; tall enough for every line (the font's line spacing, not
    // its point size, which would leave the lines cut), at most down to the work area's foot.
    const QFontMetrics metrics(MemoFrm->Memo1->font());
    const int width = 70 * metrics.horizontalAdvance(QLatin1Char('X')) + 20;
    const int margins = 2 * int(MemoFrm->Memo1->document()->documentMargin()) + 4;
    const int height = std::min<int>(int(lines.size()) * metrics.lineSpacing() + margins, MaxMapClientHeight());
    MemoFrm->resize(width, std::max(metrics.lineSpacing() + margins, height));
    MemoFrm->show();
    MemoFrm->raise();
}

void TMainFrm::LoadDataDoc1Click(QObject*)
{
    // The manual lies beside the program, wherever the program was started from.
    if (!ShellOpenDocument(ProgramDirectory() + "Manual.pdf"))
        ShowMessage("Unable to open Manual.pdf");
}

void TMainFrm::GridDisplayClick(QObject* Sender)
{
    auto* item = qobject_cast<QAction*>(Sender);
    const bool shown = item != nullptr ? !item->isChecked() : CurrentChart->GridDataDisplay == 0;
    if (item != nullptr)
        SetActionChecked(item, shown);
    CurrentChart->GridDataDisplay = shown ? 1 : 0;
    RebuildMap();
}

void TMainFrm::GridShowClick(QObject* Sender)
{
    auto* chosen = qobject_cast<QAction*>(Sender);
    if (chosen == nullptr)
        return;
    // The grid chosen here, whichever it is, replaces one chosen for a pending Redraw.
    pendingGrid_ = {};
    const QList<QAction*> items = Submenu("DisplayGriddedData")->actions();
    QAction* current = nullptr;
    for (qsizetype i = 2; i < items.size() && current == nullptr; ++i)
        if (items[i]->isChecked())
            current = items[i];
    if (current != nullptr && current->text() == chosen->text())
        return;

    // The new grid is opened before the old one goes: a grid that fails to open
    // (reported by the opening) or to load leaves the maps, the menu and the caption
    // on the grid they have.
    std::unique_ptr<tVGridObj> grid = OpenGridFile(FromQString(chosen->text()));
    if (grid == nullptr)
        return;
    // The map's view of it; the old grid's view again when it fails (the new grid's
    // sizing set the projection).
    const auto load = [] {
        if (MapFrm != nullptr && GlobalGrid != nullptr)
            GlobalGrid->Update();
    };
    SwitchGrid({std::move(grid), chosen}, load, load);

    if (MapFrm != nullptr) {
        MapFrm->SetMapSize();
        RebuildMap();
    }
}

} // namespace torva
