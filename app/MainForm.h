#pragma once
// The main window: a bar at the top of the screen holding the main menu and the
// toolbar panels. It creates the run's long-lived objects, discovers the grids and
// carries every menu command; its check marks are the shared menu state.
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GridChoice.h"
#include "app/MainFormHandlers.h"
#include "core/uArea.h"
#include "core/uDepth.h"

class QAbstractButton;
class QAction;
class QMenu;
namespace torva {

struct TPrintDialog;

class TSelectFrm;
class tMainFrmMenuItems;
class tMainFrmGeometry;

class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    using Handler = void (TMainFrm::*)(QObject* Sender);

    // Builds the window as defined (menus, toolbars, initial states) and binds the
    // named menu-item state to it; FormCreate does the rest.
    explicit TMainFrm(QWidget* parent = nullptr);
    ~TMainFrm() override;

    // Start-up in the fixed order; `arguments` are the command-line arguments
    // after the program name.
    void FormCreate(QObject* Sender, const std::vector<std::string>& arguments);
    // The first activation closes the splash and, with a grid, runs the first
    // chart dialog; without one the program ends.
    void FormActivate(QObject* Sender);
    // The ordered shut-down (also run by the window's close event).
    void FormClose(QObject* Sender);

    void CancelTools();
    void UpdateCommandButtons();
    void BuildGridMenus();
    // Chart dialog, projection, redraw and overview map (MainFormChart.cpp).
    // Runs SelectFrm modally and, on OK, draws the chart (or marks the redraw
    // pending while automatic redraw is off).
    void RunChartDialog();
    // Creates SelectFrm on its area page, runs it and clears it.
    void ShowChartDialogOnAreaPage(QObject* Sender);
    // Creates SelectFrm open on Page (and on the supplementary-data page SubPage when
    // given), runs it and clears it.
    void ShowChartDialogOn(QObject* Sender, QWidget* TSelectFrm::*Page, const char* SubPage = nullptr);
    // The only place that creates CurrentProjection (from the chart's code).
    void CreateProjection(bool North);
    // Opens the whole-world (or IBCM) picking map in the equidistant projection.
    void OpenOverviewMap();
    // Closes the map, makes a one-entry area stack and opens a new map captioned
    // with Title.
    void OpenMapArea(const std::string& Title, double West, double South, double East, double North);
    // A new map window (MapFrm) owned by this window, its redraw and dialog links set.
    void CreateMapWindow();
    // Switches the chart and the projection marks to the equidistant cylindrical
    // projection and creates it.
    void UseEquidistantProjection();
    // The check marks of the projection items for a chart projection code.
    void MarkProjection(uint8_t Code);
    // How an overview map's pick ended; the chart's own projection comes back (an
    // area picked on a polar chart stays equidistant, as any non-polar area does).
    enum class tOverviewEnd { Abandoned, SheetPicked, AreaPicked };
    void EndOverviewPick(tOverviewEnd End);
    // Key window (MainFormKey.cpp): with a map window open, closes any key window
    // and opens a new one owned by the map window, drawn on the screen.
    void ShowKeyWindow();
    // Fills the map window's and the redraw's links to the key window.
    void LinkKeyWindow();
    // Chart sheets (MainFormSheets.cpp): the sheet choice's links to this window, and
    // the series switch (the sheet set is read again only when the series changes).
    void LinkSheetSelection();
    void SelectSheetSeries(bool Main);

    // Export (MainFormExport.cpp): runs the export dialog and, on OK, the export of
    // the checked kind ("ExportVector", "ExportGrid") behind the busy notice.
    void DoExport();

    // The line-style and symbol pickers of the style commands (MainFormColours.cpp):
    // store the choice in the byte and redraw when a shown layer has that value. A
    // layer object's symbol also goes into its chart record (`ChartSymbol`) before the
    // redraw: the key is drawn from the chart.
    void LineStyleDialog(uint8_t& Style);
    void SymbolStyleDialog(uint8_t& Symbol, uint8_t* ChartSymbol = nullptr);

    void pToolBarMouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);

#define TORVA_DECLARE_HANDLER(name) void name(QObject* Sender);
    TORVA_MAINFRM_HANDLERS(TORVA_DECLARE_HANDLER)
#undef TORVA_DECLARE_HANDLER

    // The handler of that name, or nullptr.
    static Handler HandlerByName(const std::string& name);

    // Runs a handler as a click would: a checkable action or button that Qt toggled
    // on the way is set back first, so the handler sees the state before the click.
    void Dispatch(const char* handlerName, Handler handler, QObject* Sender);
    // Test hook: told of every dispatched click before its handler runs.
    std::function<void(const std::string& handlerName, QObject* Sender)> DispatchObserver;

    // Items and controls by their names.
    QAction* Item(const std::string& name) const;
    QMenu* Submenu(const std::string& name) const;
    QWidget* Control(const std::string& name) const;
    // Appends an item named `Name` to `Menu` ("-" as the caption makes a separator),
    // found by its name like the window's own items; a click runs the handler of that
    // name (none for nullptr).
    QAction* AddMenuItem(QMenu& Menu, const std::string& Name, const std::string& Caption, const char* HandlerName);
    // Every named item and control (menu actions first), for the census.
    const std::map<std::string, QObject*>& NamedObjects() const { return named_; }

    // Own fields.
    struct TPoint {
        int32_t X = 0;
        int32_t Y = 0;
    };
    TPoint ToolbarPressPoint;
    int32_t ArraySpace = 20000;
    uint8_t SavedCursorOnMap = 0;
    uint8_t SavedCursorInCaption = 0;
    // The chart's projection while an overview map (always equidistant) is picked on.
    struct tProjectionBeforeOverview {
        bool Pending = false;
        uint8_t Code = 1;
        bool North = false;
    } ProjectionBeforeOverview;
    // The map that a pick on the overview for the chart dialog closed: its area stack,
    // polar pole, current sheet, caption and depth colours. Cancelling the dialog shows
    // it again (ShowMapBeforePick); the dialog's OK drops it.
    struct tMapBeforePick {
        std::unique_ptr<tAreaDefObj> Area;
        bool North = false;
        uint8_t Sheet = 0;
        QString Title;
        int16_t MaxDepth = 0;
        int16_t MaxHeight = 0;
        std::array<tDepthObj, MaxDepthEntries> Depths{};
    } MapBeforePick;
    void ShowMapBeforePick();
    // The print dialog, or nullptr when no printer is installed.
    TPrintDialog* PrintDialog = nullptr;
    uint8_t GridResolution = 0;
    // The application's help file.
    std::string HelpFile;

    QWidget* pToolBar = nullptr;
    QWidget* MapToolbar = nullptr;
    QWidget* pSupplementary = nullptr;

    // Item (of Display > Gridded Data) alone checked, its file in the caption and
    // stored as the chosen grid.
    void MarkGrid(QAction* Item);
    // Makes Choice's grid the global grid and runs Load, which loads its view. When
    // Load raises, the grid there was comes back, Restore runs with it and the error
    // goes on: the map, the menu's mark, the caption and the stored choice stay on
    // that grid. Else the old grid is freed and Choice's item is marked (MarkGrid).
    // Without a grid in Choice, Load runs on the grid there is.
    void SwitchGrid(TGridChoice&& Choice, const std::function<void()>& Load, const std::function<void()>& Restore);
    // The item of the grid chosen for the pending Redraw, or nullptr.
    QAction* PendingGridItem() const { return pendingGrid_.Grid ? pendingGrid_.Item.data() : nullptr; }

    // Size limits of the window: as wide as half the screen up to the whole screen,
    // never taller than menu and toolbar.
    void ApplySizeLimits();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void PlaceAtTop();
    void AddGridItem(const std::string& file, bool stored);
    void ShowGridCaption(const std::string& file);
    int ToolbarHeight() const;

    std::map<std::string, QObject*> named_;
    std::map<std::string, QMenu*> submenus_;
    std::vector<std::unique_ptr<QMenu>> menus_;
    std::unique_ptr<tMainFrmMenuItems> menuItems_;
    std::unique_ptr<tMainFrmGeometry> geometry_;
    bool activated_ = false;
    bool closed_ = false;
    // The first activation has closed the splash; a close came while it was up.
    bool splashClosed_ = false;
    bool closeHeld_ = false;
    // A chart confirmed while automatic redraw was off: the Redraw that draws it draws
    // it as the OK would have (colours, styles, title), unless a map of its own opens
    // first.
    bool pendingChart_ = false;
    // The grid chosen by a chart dialog's OK while automatic redraw was off: the Redraw
    // that draws the chart switches to it (SwitchGrid). The next OK or a grid chosen
    // in Display > Gridded Data replaces it; it goes when the redraw is no longer
    // pending (a map drawn first: a sheet, the overview, a zoom back) and at the close.
    TGridChoice pendingGrid_;
};

// The one main window, or nullptr.
extern TMainFrm* MainFrm;

// Closes the open grid, if any.
void FreeGlobalGrid();

} // namespace torva
