// The Help menu's commands (about box, software and grid user guides, web home
// pages) and the toolbar's own commands: its colour on a double click and the
// check-mark toggle CClick.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <exception>

#include "app/MainForm.h"
#include "app/MainFormItems.h"
#include "app/frmAbout.h"
#include "app/uHomePage.h"
#include "core/uLanguage.h"
#include "platform/Colour.h"
#include "platform/CommonDialogs.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

constexpr int ColourDialogFailed = 65239; // "Colour Dialog failed to load"

// Opens a document of the program's folder; `failure` is the text shown when the
// desktop cannot open it.
void OpenProgramDocument(const std::string& relative, const std::string& failure)
{
    const std::string path = ProgramDirectory() + NativePath(relative);
    // A missing file is caught here and reported with its full path, which leaves `failure` for a
    // file that exists but that the desktop will not open.
    if (!QFileInfo::exists(ToQString(path))) {
        ShowMessage(path + " cannot be opened");
        return;
    }
    if (!ShellOpenDocument(path))
        ShowMessage(failure);
}

QColor PanelColour(const QWidget& panel)
{
    return panel.palette().color(panel.backgroundRole());
}

// Changes just the background entry in a copy of the panel's palette, so its text and other
// colours stay. Auto-fill is needed because a child widget otherwise lets its parent's background
// show through, and the new colour would not be seen.
void SetPanelColour(QWidget& panel, const QColor& colour)
{
    QPalette palette = panel.palette();
    palette.setColor(panel.backgroundRole(), colour);
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
}

} // namespace

void TMainFrm::About1Click(QObject*)
{
    CancelTools();
    {
        TAboutBox box(this);
        box.setWindowTitle("About " + QCoreApplication::applicationName());
        ExecuteAboutBox(box);
    }
    // The box is destroyed at the brace above, so the events handled here, such as repaints of the
    // area it covered, run with it gone.
    QCoreApplication::processEvents();
}

void TMainFrm::LoadHelpClick(QObject*)
{
    OpenProgramDocument("Help.pdf", "Unable to Help.pdf");
}

void TMainFrm::UserGuidesClick(QObject* Sender)
{
    const auto* item = qobject_cast<const QAction*>(Sender);
    if (item == nullptr)
        return;
    std::string name = FromQString(item->text());
    // The grid file's name without its extension ".nc".
    name = name.size() >= 3 ? name.substr(0, name.size() - 3) : std::string();
    // Three characters are cut whatever they are: "World.nc" has eight, the first five stay, and
    // the guide is "Grid\World.pdf".
    const std::string guide = "Grid\\" + name + ".pdf";
    OpenProgramDocument(guide, "Unable to open " + NativePath(guide));
}

// Finds the address by position, not by caption: HomePage gives the top menu and the entry in it
// whose submenu lists the pages, and the sender's place in that submenu is the address index. The
// submenu must therefore keep the order of HomePage's addresses. An index past the end or an entry
// without a submenu ends the command silently.
void TMainFrm::HomePageClick(QObject* Sender)
{
    if (HomePage == nullptr)
        return;
    const QList<QAction*> top = menuBar()->actions();
    if (HomePage->MenuIndex() >= top.size() || top[HomePage->MenuIndex()]->menu() == nullptr)
        return;
    const QList<QAction*> help = top[HomePage->MenuIndex()]->menu()->actions();
    if (HomePage->SubMenuIndex() >= help.size() || help[HomePage->SubMenuIndex()]->menu() == nullptr)
        return;
    const QList<QAction*> pages = help[HomePage->SubMenuIndex()]->menu()->actions();
    const int index = static_cast<int>(pages.indexOf(qobject_cast<QAction*>(Sender)));
    const std::string address = HomePage->getHomePage(index);
    if (address.empty())
        return;
    if (!ShellOpenAddress("http://" + address)) {
        ShowMessage("Unable to load Browser");
        MenuItems().SetEnabled("HomePages1", false);
    }
}

void TMainFrm::pToolBarDblClick(QObject* Sender)
{
    CancelTools();
    bool open = true;
    const QPoint pressed(ToolbarPressPoint.X, ToolbarPressPoint.Y);
    // A button's geometry is relative to its parent, so the press point can be compared only with
    // direct children of the sender. Hidden buttons are passed over, because the place they would
    // take counts as bare toolbar.
    for (QToolButton* button : findChildren<QToolButton*>())
        if (button->parent() == Sender && !button->isHidden() && button->geometry().contains(pressed))
            open = false;
    if (!open)
        return;
    try {
        TColorDialog& dialog = MainDialogs().ColorDialog1;
        // The dialog object is shared, so the toolbar's present colour is loaded before each use.
        // Cancelling leaves both toolbars as they were.
        dialog.Color = FromQColor(PanelColour(*pToolBar));
        if (dialog.Execute()) {
            repaint();
            // The supplementary panel keeps the colour it has.
            SetPanelColour(*pSupplementary, PanelColour(*pSupplementary));
            SetPanelColour(*pToolBar, ToQColor(dialog.Color));
            SetPanelColour(*MapToolbar, ToQColor(dialog.Color));
        }
    } catch (const std::exception&) {
        ShowMessage(LoadStr(ColourDialogFailed));
    }
}

void TMainFrm::CClick(QObject* Sender)
{
    if (auto* item = qobject_cast<QAction*>(Sender))
        SetActionChecked(item, !item->isChecked());
}

} // namespace torva
