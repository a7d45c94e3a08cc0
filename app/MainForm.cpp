#include "app/MainForm.h"
#include "app/MainFormCarterSurvey.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <set>

#include "app/MainFormItems.h"
#include "app/MainFormMenu.h"
#include "app/MainFormMagnify.h"
#include "app/MainFormMapTools.h"
#include "app/MenuBarMnemonics.h"
#include "app/ProgramIcons.h"
#include "app/SpeedButtonGlyphs.h"
#include "app/frmSplash.h"
#include "core/uChart.h"
#include "core/uFullScreen.h"
#include "core/uPrinter.h"
#include "mapview/frmMap.h"
#include "platform/CommonDialogs.h"
#include "platform/StringConv.h"
#include "platform/SystemSettings.h"
#include "platform/TorvaApplication.h"

namespace torva {

TMainFrm* MainFrm = nullptr;

namespace {

constexpr int kDefinedWidth = 895;

const std::map<std::string, TMainFrm::Handler>& Handlers()
{
    static const std::map<std::string, TMainFrm::Handler> handlers = {
#define TORVA_HANDLER_ENTRY(name) {#name, &TMainFrm::name},
        TORVA_MAINFRM_HANDLERS(TORVA_HANDLER_ENTRY)
#undef TORVA_HANDLER_ENTRY
    };
    return handlers;
}

// The handler a row names, or its default (name + "Click") when that exists.
std::string HandlerName(const char* explicitName, const std::string& itemName)
{
    if (explicitName != nullptr)
        return explicitName;
    const std::string byDefault = itemName + "Click";
    return Handlers().count(byDefault) != 0 ? byDefault : std::string();
}

} // namespace

TMainFrm::Handler TMainFrm::HandlerByName(const std::string& name)
{
    const auto it = Handlers().find(name);
    return it == Handlers().end() ? nullptr : it->second;
}

TMainFrm::TMainFrm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("MainFrm");
    BuildMenus();
    BuildToolbars();
    ApplySpeedButtonGlyphs(*this);
    setWindowIcon(AtlasIcon());
    // The print, printer and page set-up dialogs configure the printer that prints.
    SetDialogPrinter([] { return &Printer(); });
    resize(kDefinedWidth, height());
    // Disabled until the first chart-definition dialog closes.
    setEnabled(false);
    menuItems_ = std::make_unique<tMainFrmMenuItems>(named_);
    // Whatever ends the pending redraw (the Redraw, or a map drawn first: a sheet, the
    // overview, a zoom back) ends the grid choice that waits for it.
    menuItems_->RedrawNoLongerPending = [this] { pendingGrid_ = {}; };
    InstallMenuItems(menuItems_.get());
    geometry_ = std::make_unique<tMainFrmGeometry>(*this);
    InstallMainFrm(geometry_.get());
    TMapFrm::Links.UpdateCommandButtons = [this] { UpdateCommandButtons(); };
    TMapFrm::Links.EnableMainWindow = [this](bool enabled) { setEnabled(enabled); };
    TMapFrm::Links.FreeSurveyObj = FreeSurveyObj;
    LinkMagnifier(*this);
    LinkMapTools(*this);
    FirstGriddedDataItem = [this] {
        const QMenu* grids = Submenu("DisplayGriddedData");
        return grids == nullptr || grids->actions().isEmpty()
                   ? std::string()
                   : FromQString(grids->actions().front()->objectName());
    };
}

TMainFrm::~TMainFrm()
{
    // A window destroyed without closing still frees what it created.
    FormClose(this);
    FirstGriddedDataItem = nullptr;
    TMapFrm::Links.UpdateCommandButtons = nullptr;
    TMapFrm::Links.EnableMainWindow = nullptr;
    TMapFrm::Links.FreeSurveyObj = nullptr;
    UnlinkMapTools();
    FreeSurveyObj();
    FreeCarterObj();
    InstallMainFrm(nullptr);
    InstallMenuItems(nullptr);
    SetDialogPrinter(nullptr);
    // Inner menus first.
    while (!menus_.empty())
        menus_.pop_back();
    if (MainFrm == this)
        MainFrm = nullptr;
}

void TMainFrm::BuildMenus()
{
    const auto rows = MainMenuRows();
    std::set<std::string> parents;
    for (const MenuRow& row : rows)
        if (row.Parent[0] != '\0')
            parents.insert(row.Parent);

    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    OpenShownMenusByMnemonic(*bar);
    std::map<std::string, std::string> overrides;
    for (const CaptionOverride& o : MenuCaptionOverrides())
        overrides[o.Name] = o.Caption;

    for (const MenuRow& row : rows) {
        const int count = row.Count == 0 ? 1 : row.Count;
        for (int i = 1; i <= count; ++i) {
            std::string name = row.Name;
            std::string caption = row.Caption;
            if (row.Count != 0) {
                name += std::to_string(i);
                caption += std::to_string(i);
            }
            if (const auto o = overrides.find(name); o != overrides.end())
                caption = o->second;

            QWidget* container = bar;
            if (row.Parent[0] != '\0')
                container = submenus_.at(row.Parent);

            const std::string handlerName = HandlerName(row.Handler, name);
            const Handler handler = HandlerByName(handlerName);
            // Handler names stay alive with the table or the handler map.
            const char* dispatchName = handlerName.empty() ? nullptr : Handlers().find(handlerName)->first.c_str();

            QAction* action = nullptr;
            const bool isSubmenu = parents.count(name) != 0 || (row.Flags & kSubmenu) != 0;
            if (isSubmenu) {
                // The item is an action of the window carrying the submenu, so that
                // its own states stay its own whatever the menu widgets inherit.
                // Menus have no parent widget: disabling the window must not
                // disable them, which would disable their items with them.
                menus_.push_back(std::make_unique<QMenu>(ToQString(caption)));
                QMenu* menu = menus_.back().get();
                action = new QAction(ToQString(caption), this);
                action->setMenu(menu);
                container->addAction(action);
                submenus_[name] = menu;
                if (handler != nullptr)
                    connect(menu, &QMenu::aboutToShow, this,
                            [this, dispatchName, handler, action] { Dispatch(dispatchName, handler, action); });
            } else {
                action = new QAction(this);
                if (caption == "-")
                    action->setSeparator(true);
                else
                    action->setText(ToQString(caption));
                container->addAction(action);
                if (handler != nullptr)
                    connect(action, &QAction::triggered, this,
                            [this, dispatchName, handler, action] { Dispatch(dispatchName, handler, action); });
            }
            action->setObjectName(ToQString(name));
            if (row.Shortcut[0] != '\0')
                action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
            SetActionChecked(action, (row.Flags & kChecked) != 0);
            SetActionEnabled(action, (row.Flags & kDisabled) == 0);
            action->setVisible((row.Flags & kHidden) == 0);
            named_[name] = action;
        }
    }
}

void TMainFrm::BuildToolbars()
{
    for (const ToolbarRow& row : ToolbarRows()) {
        QWidget* parent = row.Parent[0] == '\0' ? static_cast<QWidget*>(this) : Control(row.Parent);
        QWidget* control = nullptr;
        switch (row.Kind) {
        case ControlKind::Panel: {
            auto* panel = new QFrame(parent);
            panel->setFrameShape(row.Parent[0] == '\0' ? QFrame::NoFrame : QFrame::StyledPanel);
            // Rows of controls, one below the other.
            auto* rows = new QVBoxLayout(panel);
            rows->setContentsMargins(2, 2, 2, 2);
            rows->setSpacing(1);
            rows->addLayout(new QHBoxLayout);
            panel->installEventFilter(this);
            control = panel;
            break;
        }
        case ControlKind::SpeedButton: {
            auto* button = new QToolButton(parent);
            button->setAutoRaise(true);
            button->setText(QString::fromLatin1(row.Caption));
            button->setCheckable((row.Flags & kToggle) != 0);
            button->setChecked((row.Flags & kChecked) != 0);
            button->setMinimumSize(24, 24);
            control = button;
            break;
        }
        case ControlKind::Button:
            control = new QPushButton(QString::fromLatin1(row.Caption), parent);
            break;
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(QString::fromLatin1(row.Caption), parent);
            box->setChecked((row.Flags & kChecked) != 0);
            control = box;
            break;
        }
        }
        control->setObjectName(QString::fromLatin1(row.Name));
        if (row.Hint[0] != '\0')
            control->setToolTip(QString::fromLatin1(row.Hint));
        if (row.Parent[0] == '\0') {
            setCentralWidget(control);
        } else {
            auto* rows = static_cast<QVBoxLayout*>(parent->layout());
            if (row.Flags & kNewRow)
                rows->addLayout(new QHBoxLayout);
            auto* last = static_cast<QHBoxLayout*>(rows->itemAt(rows->count() - 1)->layout());
            last->setSpacing(1);
            last->addWidget(control);
        }
        if (row.Flags & kDisabled)
            control->setEnabled(false);
        if (row.Flags & kHidden)
            control->setVisible(false);
        if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && row.Handler != nullptr) {
            const Handler handler = HandlerByName(row.Handler);
            const char* dispatchName = Handlers().find(row.Handler)->first.c_str();
            connect(button, &QAbstractButton::clicked, this,
                    [this, dispatchName, handler, button] { Dispatch(dispatchName, handler, button); });
        }
        named_[row.Name] = control;
    }
    pToolBar = Control("pToolBar");
    MapToolbar = Control("MapToolbar");
    pSupplementary = Control("pSupplementary");
    // Each row keeps its controls at their own sizes, from the left.
    for (QWidget* panel : {pToolBar, MapToolbar, pSupplementary}) {
        QLayout* rows = panel->layout();
        for (int i = 0; i < rows->count(); ++i)
            static_cast<QHBoxLayout*>(rows->itemAt(i)->layout())->addStretch(1);
    }
}

QAction* TMainFrm::Item(const std::string& name) const
{
    const auto it = named_.find(name);
    return it == named_.end() ? nullptr : qobject_cast<QAction*>(it->second);
}

QAction* TMainFrm::AddMenuItem(QMenu& Menu, const std::string& Name, const std::string& Caption,
                               const char* HandlerName)
{
    auto* action = new QAction(&Menu);
    action->setObjectName(ToQString(Name));
    if (Caption == "-")
        action->setSeparator(true);
    else
        action->setText(ToQString(Caption));
    if (const Handler handler = HandlerName != nullptr ? HandlerByName(HandlerName) : nullptr; handler != nullptr) {
        // The name stays alive with the handler map.
        const char* dispatchName = Handlers().find(HandlerName)->first.c_str();
        connect(action, &QAction::triggered, this,
                [this, dispatchName, handler, action] { Dispatch(dispatchName, handler, action); });
    }
    Menu.addAction(action);
    named_[Name] = action;
    return action;
}

QMenu* TMainFrm::Submenu(const std::string& name) const
{
    const auto it = submenus_.find(name);
    return it == submenus_.end() ? nullptr : it->second;
}

QWidget* TMainFrm::Control(const std::string& name) const
{
    const auto it = named_.find(name);
    return it == named_.end() ? nullptr : qobject_cast<QWidget*>(it->second);
}

void TMainFrm::Dispatch(const char* handlerName, Handler handler, QObject* Sender)
{
    // Qt has already toggled a checkable action or button; the handlers work on the
    // state before the click and set the new state themselves.
    if (auto* action = qobject_cast<QAction*>(Sender); action != nullptr && action->menu() == nullptr) {
        if (action->isCheckable()) {
            const QSignalBlocker blocker(action);
            action->setChecked(!action->isChecked());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(Sender); button != nullptr && button->isCheckable()) {
        const QSignalBlocker blocker(button);
        button->setChecked(!button->isChecked());
    }
    if (DispatchObserver)
        DispatchObserver(handlerName, Sender);
    // Qt calls a command's slot from inside its own code (menus, shortcuts, window
    // activation): what the command raises is reported here and never unwinds there.
    RunReported([&] { (this->*handler)(Sender); });
}

int TMainFrm::ToolbarHeight() const
{
    return pToolBar->isHidden() ? 0 : pToolBar->sizeHint().height();
}

void TMainFrm::ApplySizeLimits()
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->geometry().width() : 1024;
    const int menuHeight = menuBar()->sizeHint().height();
    // The frame's borders within the screen too: those the window manager drew, else
    // the dialog frame of the screen's metrics (none on a virtual window system).
    const bool framed = frameGeometry() != geometry();
    const int borders = framed                  ? frameGeometry().width() - width()
                        : VirtualWindowSystem() ? 0
                                                : 2 * ScreenMetrics().DialogFrameX;
    setMinimumWidth(screenWidth >> 1);
    setMaximumWidth(std::max(screenWidth >> 1, screenWidth - borders));
    setMinimumHeight(menuHeight);
    setMaximumHeight(menuHeight + ToolbarHeight());
}

void TMainFrm::PlaceAtTop()
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    ApplySizeLimits();
    resize(width(), maximumHeight());
    move(area.left() + ((area.width() - frameGeometry().width()) >> 1), area.top());
}

void TMainFrm::pToolBarMouseDown(QObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y)
{
    ToolbarPressPoint = {X, Y};
    if (Button == Qt::RightButton)
        Dispatch("pToolBarDblClick", &TMainFrm::pToolBarDblClick, Sender);
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pToolBar || watched == MapToolbar || watched == pSupplementary) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            pToolBarMouseDown(watched, mouse->button(), at.x(), at.y());
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            Dispatch("pToolBarDblClick", &TMainFrm::pToolBarDblClick, watched);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TMainFrm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate(this);
    return QMainWindow::event(event);
}

void TMainFrm::closeEvent(QCloseEvent* event)
{
    // While the splash is up the program is starting: the first activation's fade-out
    // runs nested event loops, which must not meet a window closed under them (nor
    // lose the application's quit, which a new loop drops). It does the close after.
    if (SplashFrm != nullptr && !splashClosed_) {
        closeHeld_ = true;
        event->ignore();
        return;
    }
    // The shut-down frees the chart, the projection and the grid. A handler that runs
    // the event loop works on them (a redraw, an export, the chart dialog being built,
    // shown or hidden for a pick on the map): the window manager's close is refused
    // while one runs, as a disabled window refuses it. The program's own closes go on.
    if (event->spontaneous() && CloseRequestedInHandler()) {
        event->ignore();
        return;
    }
    FormClose(this);
    event->accept();
}

} // namespace torva
