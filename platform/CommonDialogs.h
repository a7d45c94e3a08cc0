#pragma once
// The main window's common dialogs (open, save, colour, font, print, page set-up)
// as state objects whose Execute runs through one facade. The default facade shows
// Qt's dialogs; tests install a scripted one.
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QPrinter;

namespace torva {

// A file dialog's state, as the callers set it before Execute and read it after.
struct TFileDialog {
    std::string Title;
    std::string Filter;          // "Windows bitmap (*.bmp)|*.bmp|..." pairs
    int FilterIndex = 1;         // 1-based
    std::string FileName;
    std::string InitialDir;
    std::string DefaultExt;
    bool CreatePrompt = false;   // ask before accepting a name that does not exist
    bool ChooseFolder = false;   // the open dialog chooses an existing folder, not a file

    // The folder the dialog opens in: FileName's when it names one, else InitialDir
    // (empty: the main save dialog's InitialDir).
    std::string Folder() const;
};
struct TOpenDialog : TFileDialog {
    bool Execute();
};
struct TSaveDialog : TFileDialog {
    bool Execute();
};

struct TColorDialog {
    uint32_t Color = 0;          // 00BBGGRR
    bool SolidColor = false;     // offer solid colours only
    bool Execute();
};

struct TFontDialog {
    QFont Font;
    bool Execute();
};

// Margins and page size in thousandths of an inch. Execute refuses, with a message,
// margins that leave no room on the page.
struct TPageSetupDialog {
    int32_t MarginLeft = 1000;
    int32_t MarginTop = 1000;
    int32_t MarginRight = 1000;
    int32_t MarginBottom = 1000;
    int32_t PageWidth = 8267;
    int32_t PageHeight = 11692;
    bool Execute();
};

// Empty when the margins leave room on the page; otherwise the message that says they
// don't (a margin typed wider than the page: a print would be empty or cut).
std::string MarginsLeaveNoRoom(const TPageSetupDialog& Page);

struct TPrintDialog {
    int32_t Copies = 1;
    bool Collate = false;
    bool Execute();
};

// The printer, its paper and its own settings, chosen for the printing to come.
struct TPrinterSetupDialog {
    bool Execute();
};

// The main window's dialogs. PrintDialog() is null when no printer is installed (Qt's
// dialogs always have one: the PDF file output).
struct TMainDialogs {
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;
    TColorDialog ColorDialog1;
    TFontDialog FontDialog1;
    TPageSetupDialog PageSetupDialog1;
    TPrinterSetupDialog PrinterSetupDialog1;
    TPrintDialog* PrintDialog();

private:
    TPrintDialog print_;
};
TMainDialogs& MainDialogs();

// What runs the dialogs. Each Run* shows the dialog loaded from the state, stores
// the user's choice back into it on OK and returns true; false on Cancel.
class ICommonDialogs {
public:
    virtual ~ICommonDialogs() = default;
    virtual bool RunOpen(TFileDialog& dialog) = 0;
    virtual bool RunSave(TFileDialog& dialog) = 0;
    virtual bool RunColor(TColorDialog& dialog) = 0;
    virtual bool RunFont(TFontDialog& dialog) = 0;
    virtual bool PrinterInstalled() const = 0;
    virtual bool RunPrint(TPrintDialog& dialog) = 0;
    virtual bool RunPageSetup(TPageSetupDialog& dialog) = 0;
    virtual bool RunPrinterSetup(TPrinterSetupDialog& dialog) = 0;
};

// Qt's file, colour, font, print and page set-up dialogs.
class QtCommonDialogs : public ICommonDialogs {
public:
    bool RunOpen(TFileDialog& dialog) override;
    bool RunSave(TFileDialog& dialog) override;
    bool RunColor(TColorDialog& dialog) override;
    bool RunFont(TFontDialog& dialog) override;
    bool PrinterInstalled() const override;
    bool RunPrint(TPrintDialog& dialog) override;
    bool RunPageSetup(TPageSetupDialog& dialog) override;
    bool RunPrinterSetup(TPrinterSetupDialog& dialog) override;
};

// The printer that Qt's print, printer set-up and page set-up dialogs configure, so
// that what the user chooses there is what the printing uses. Unset, they work on
// a printer of their own.
void SetDialogPrinter(std::function<QPrinter*()> printer);

ICommonDialogs& CommonDialogs();
// Installs `dialogs` (not owned) and returns the previous one; nullptr returns to
// Qt's dialogs.
ICommonDialogs* InstallCommonDialogs(ICommonDialogs* dialogs);

// "Windows bitmap (*.bmp)|*.bmp" to Qt's "Windows bitmap (*.bmp);;..." filter list.
QString QtFilter(const std::string& filter);

} // namespace torva
