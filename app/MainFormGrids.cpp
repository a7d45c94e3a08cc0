// Grid discovery: the global grids in "Grid" beside the program become the items of
// Display > Gridded Data and Help > Grid user guides; the stored grid is selected.
#include <QAction>
#include <QDir>
#include <QMenu>

#include "app/MainForm.h"
#include "app/MainFormItems.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "data/pasNetCDF.h"
#include "data/uGridFileText.h"
#include "data/uNetCDFObj.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/VersionInfo.h"

namespace torva {
namespace {

// Element 0 and 1 of a variable equal First and Last exactly.
bool HoldsRange(int32_t ncid, int32_t varid, double First, double Last)
{
    double value0 = 0;
    double value1 = 0;
    const size_t index0[] = {0};
    const size_t index1[] = {1};
    if (NcGetVar1Double(ncid, varid, index0, value0) != 0 || NcGetVar1Double(ncid, varid, index1, value1) != 0)
        return false;
    return value0 == First && value1 == Last;
}

// A grid spanning exactly -180..180 in longitude and -90..90 in latitude. Raises
// EnetCDFError for a global grid in 0..360 longitudes, which the reader would place
// 180 degrees off.
bool IsGlobalGrid(const tNetCDFObj& grid)
{
    if (!HoldsRange(grid.GetNcId(), 1, -90.0, 90.0))
        return false;
    if (HoldsRange(grid.GetNcId(), 0, 0.0, 360.0))
        throw EnetCDFError("a global grid in longitudes 0 .. 360; only global grids in -180 .. 180 can be read");
    return HoldsRange(grid.GetNcId(), 0, -180.0, 180.0);
}

constexpr const char* kGridItemName = "GridDataItem";
constexpr const char* kGuideItemName = "GridGuideItem";

} // namespace

void TMainFrm::BuildGridMenus()
{
    const std::string gridDir = ProgramDirectory() + "Grid";
    const QStringList files = QDir(ToQString(gridDir)).entryList({QStringLiteral("*.nc")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System, QDir::Name);
    if (files.isEmpty()) {
        ShowMessage("No *.nc files found: No Global grid files");
        return;
    }
    const std::string stored = RegObj != nullptr ? RegObj->GriddedFile : std::string();
    for (const QString& entry : files) {
        const std::string file = FromQString(entry);
        const std::string path = gridDir + "/" + file;
        bool accepted = false;
        try {
            const tNetCDFObj grid(path);
            accepted = IsGlobalGrid(grid);
        } catch (const EProgramEnd&) {
            throw;
        } catch (const std::exception& error) {
            // A damaged, foreign or unreadable file: reported with the reason, naming
            // the file once, and the scan goes on with the next one.
            ShowMessage(GridFileText(path, error.what()));
            continue;
        }
        if (accepted)
            AddGridItem(file, file == stored);
    }

    const QList<QAction*> items = Submenu("DisplayGriddedData")->actions();
    if (items.size() <= 2)
        return;
    for (qsizetype i = 2; i < items.size(); ++i) {
        if (items[i]->isChecked()) {
            ShowGridCaption(FromQString(items[i]->text()));
            return;
        }
    }
    SetActionChecked(items[2], true);
    ShowGridCaption(FromQString(items[2]->text()));
}

void TMainFrm::AddGridItem(const std::string& file, bool stored)
{
    QMenu* grids = Submenu("DisplayGriddedData");
    QMenu* guides = Submenu("LoadGridDoc1");
    const auto add = [this](QMenu* menu, const std::string& base, const std::string& caption, const char* handler) {
        return AddMenuItem(*menu, base + std::to_string(menu->actions().size()), caption, handler);
    };
    if (grids->actions().isEmpty()) {
        QAction* display = add(grids, kGridItemName, "&Display", "GridDisplayClick");
        SetActionChecked(display, CurrentChart != nullptr && CurrentChart->GridDataDisplay != 0);
        add(grids, kGridItemName, "-", nullptr);
    }
    SetActionChecked(add(grids, kGridItemName, file, "GridShowClick"), stored);
    add(guides, kGuideItemName, file, "UserGuidesClick");
}

void TMainFrm::ShowGridCaption(const std::string& file)
{
    if (RegObj != nullptr)
        RegObj->GriddedFile = file;
    LoadVersionInfo();
    setWindowTitle(ToQString(GetVersionString("ProductName") + " - " + file));
    FreeVersionInfo();
}

void FreeGlobalGrid()
{
    delete GlobalGrid;
    GlobalGrid = nullptr;
}

} // namespace torva
