/*
 * Sends each Execute to the facade that CommonDialogs() picks, the installed one or Qt's. The Qt
 * facade loads a dialog from the state object, shows it modally and changes the state only after
 * the user accepts. Opening and saving share RunFile, which also translates the filter list. The
 * print, printer set-up and page set-up dialogs work on one shared printer once SetDialogPrinter
 * has given a source for it, so a choice made in one is seen by the next.
 */
#include "platform/CommonDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "platform/DecimalSignKeys.h"
#include "platform/Messages.h"
#include "platform/NameOnlyFileIcons.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

// Returned by reference so that InstallCommonDialogs can assign it; null stands for Qt's dialogs.
ICommonDialogs*& Installed()
{
    static ICommonDialogs* dialogs = nullptr;
    return dialogs;
}

// Red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
QColor ToQColor(uint32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

uint32_t FromQColor(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

// Null while no window of the application is active; the dialog then opens without a parent.
QWidget* Parent()
{
    return QApplication::activeWindow();
}

std::function<QPrinter*()>& DialogPrinterSource()
{
    static std::function<QPrinter*()> source;
    return source;
}

// The installed printer, or `own` when none is installed.
QPrinter& DialogPrinter(QPrinter& own)
{
    // The source is asked again for every dialog. An unset source and one that returns null both
    // lead to `own`, whose settings end with the calling function.
    QPrinter* printer = DialogPrinterSource() ? DialogPrinterSource()() : nullptr;
    return printer ? *printer : own;
}

bool RunFile(TFileDialog& d, QFileDialog::AcceptMode mode)
{
    // Always a folder of ours: Qt's own choice is the last folder any file dialog
    // visited, which may be that of a save that failed.
    TNameOnlyFileIcons icons;
    QFileDialog dialog(Parent(), ToQString(d.Title), ToQString(d.Folder()));
    // The dialog does not own the provider, so `icons` is declared before it and outlives it.
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    // Saving comes first, then ChooseFolder, then CreatePrompt, which lets an open dialog return a
    // name that does not exist yet; ExistingFile would refuse it.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                       : d.ChooseFolder               ? QFileDialog::Directory
                       : d.CreatePrompt               ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    if (d.ChooseFolder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    const QStringList filters = QtFilter(d.Filter).split(";;", Qt::SkipEmptyParts);
    dialog.setNameFilters(filters);
    // FilterIndex 2 selects filters[1]; an index outside the list leaves Qt's own selection.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[d.FilterIndex - 1]);
    if (!d.DefaultExt.empty()) dialog.setDefaultSuffix(ToQString(d.DefaultExt));
    if (!d.FileName.empty()) dialog.selectFile(ToQString(d.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.FileName = FromQString(dialog.selectedFiles().front());
    // indexOf gives -1 when the selected filter is not in the list, as with an empty Filter; that
    // becomes 0 here and is then raised to 1, keeping the index 1-based.
    d.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (d.FilterIndex < 1) d.FilterIndex = 1;
    return true;
}

} // namespace

QString QtFilter(const std::string& filter)
{
    // Pairs of description and pattern; Qt wants "description (pattern)" entries.
    const QStringList parts = ToQString(filter).split('|');
    QStringList out;
    // "Bitmaps|*.bmp;*.dib" becomes "Bitmaps (*.bmp *.dib)". A description that already has a
    // bracket is used as it stands, and a last description without a pattern is dropped, so an
    // empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(';', ' ');
        QString description = parts[i];
        out << (description.contains('(') ? description : description + " (" + pattern + ")");
    }
    return out.join(";;");
}

std::string TFileDialog::Folder() const
{
    const QFileInfo file(ToQString(FileName));
    // The name holds a folder when its last part differs from the whole: "maps/a.bmp" does,
    // "a.bmp" does not. A relative folder is resolved against the current directory.
    if (!FileName.empty() && file.fileName() != ToQString(FileName))
        return FromQString(file.absolutePath());
    return InitialDir.empty() ? MainDialogs().SaveDialog1.InitialDir : InitialDir;
}

bool TOpenDialog::Execute()
{
    return CommonDialogs().RunOpen(*this);
}

bool TSaveDialog::Execute()
{
    return CommonDialogs().RunSave(*this);
}

bool TColorDialog::Execute()
{
    return CommonDialogs().RunColor(*this);
}

bool TFontDialog::Execute()
{
    return CommonDialogs().RunFont(*this);
}

bool TPageSetupDialog::Execute()
{
    // Margins that leave no room on the page are refused: the stored ones stay.
    TPageSetupDialog chosen = *this;
    if (!CommonDialogs().RunPageSetup(chosen))
        return false;
    // Checked here for every facade: RunPageSetup may return true with margins that don't fit, as
    // Qt's does, so that this message can name them.
    if (const std::string noRoom = MarginsLeaveNoRoom(chosen); !noRoom.empty()) {
        ShowMessage(noRoom);
        return false;
    }
    *this = chosen;
    return true;
}

bool TPrintDialog::Execute()
{
    return CommonDialogs().RunPrint(*this);
}

bool TPrinterSetupDialog::Execute()
{
    return CommonDialogs().RunPrinterSetup(*this);
}

void SetDialogPrinter(std::function<QPrinter*()> printer)
{
    DialogPrinterSource() = std::move(printer);
}

// The facade is asked on each call, so the answer can change with the one installed. The pointer
// leads to a member, so Copies and Collate last from one print to the next.
TPrintDialog* TMainDialogs::PrintDialog()
{
    return CommonDialogs().PrinterInstalled() ? &print_ : nullptr;
}

TMainDialogs& MainDialogs()
{
    static TMainDialogs dialogs;
    return dialogs;
}

bool QtCommonDialogs::RunOpen(TFileDialog& dialog)
{
    return RunFile(dialog, QFileDialog::AcceptOpen);
}

bool QtCommonDialogs::RunSave(TFileDialog& dialog)
{
    return RunFile(dialog, QFileDialog::AcceptSave);
}

bool QtCommonDialogs::RunColor(TColorDialog& dialog)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(dialog.Color), Parent());
    // An invalid colour is how getColor reports Cancel.
    if (!chosen.isValid()) return false;
    dialog.Color = FromQColor(chosen);
    return true;
}

bool QtCommonDialogs::RunFont(TFontDialog& dialog)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, dialog.Font, Parent());
    if (ok) dialog.Font = font;
    return ok;
}

bool QtCommonDialogs::PrinterInstalled() const
{
    // Qt's print dialog always offers its PDF file output, also on a machine without
    // an installed printer: that counts as a printer.
    return true;
}

bool QtCommonDialogs::RunPrint(TPrintDialog& dialog)
{
    QPrinter own;
    QPrinter& printer = DialogPrinter(own);
    printer.setCopyCount(dialog.Copies);
    printer.setCollateCopies(dialog.Collate);
    QPrintDialog qt(&printer, Parent());
    if (qt.exec() != QDialog::Accepted) return false;
    // The print dialog writes its choices into the printer, so they are read back from there.
    dialog.Copies = printer.copyCount();
    dialog.Collate = printer.collateCopies();
    return true;
}

bool QtCommonDialogs::RunPageSetup(TPageSetupDialog& dialog)
{
    QPrinter own;
    QPrinter& printer = DialogPrinter(own);
    const QMarginsF margins(dialog.MarginLeft / 1000.0, dialog.MarginTop / 1000.0, dialog.MarginRight / 1000.0,
                            dialog.MarginBottom / 1000.0);
    printer.setPageMargins(margins, QPageLayout::Inch);
    // Taken after the stored margins are set, so putting it back undoes only what the user changes
    // in the dialog.
    const QPageLayout before = printer.pageLayout();
    QPageSetupDialog qt(&printer, Parent());
    // The margin fields are Qt's own widgets, found by the end of their object names; where none
    // match, the loop does nothing.
    for (QDoubleSpinBox* margin : qt.findChildren<QDoubleSpinBox*>())
        if (margin->objectName().endsWith("Margin"))
            new TDecimalSignKeys(*margin, "The margins");
    if (qt.exec() != QDialog::Accepted) return false;
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF m = layout.margins(QPageLayout::Inch);
    const QRectF page = layout.fullRectPoints();
    TPageSetupDialog chosen;
    chosen.MarginLeft = qRound(m.left() * 1000);
    chosen.MarginTop = qRound(m.top() * 1000);
    chosen.MarginRight = qRound(m.right() * 1000);
    chosen.MarginBottom = qRound(m.bottom() * 1000);
    // Points are 1/72 inch: a page 595 points wide gives 8264 thousandths. The full rectangle
    // includes the margins, which the comparison with their sums needs.
    chosen.PageWidth = qRound(page.width() / 72.0 * 1000);
    chosen.PageHeight = qRound(page.height() / 72.0 * 1000);
    // The printer keeps its page where the margins leave no room on it (Execute
    // refuses them).
    if (!MarginsLeaveNoRoom(chosen).empty())
        printer.setPageLayout(before);
    dialog = chosen;
    return true;
}

std::string MarginsLeaveNoRoom(const TPageSetupDialog& Page)
{
    // Strictly less: margins of 4000 and 4267 on a page 8267 wide leave nothing and are refused.
    if (Page.MarginLeft + Page.MarginRight < Page.PageWidth && Page.MarginTop + Page.MarginBottom < Page.PageHeight)
        return {};
    const auto inches = [](int32_t thousandths) { return FromQString(QString::number(thousandths / 1000.0, 'f', 2)); };
    return "The margins leave no room on the page: left (" + inches(Page.MarginLeft) + " in) and right (" +
           inches(Page.MarginRight) + " in) together must be less than the page's width (" + inches(Page.PageWidth) +
           " in), top (" + inches(Page.MarginTop) + " in) and bottom (" + inches(Page.MarginBottom) +
           " in) less than its height (" + inches(Page.PageHeight) + " in). The margins stay as they were.";
}

bool QtCommonDialogs::RunPrinterSetup(TPrinterSetupDialog&)
{
    // Qt has no separate set-up dialog: its print dialog chooses the printer and its
    // properties, and printing starts only from the Print command.
    QPrinter own;
    // The state object has no fields, so the user's choice is kept only in this printer.
    QPrinter& printer = DialogPrinter(own);
    QPrintDialog qt(&printer, Parent());
    qt.setWindowTitle(QPrintDialog::tr("Printer Setup"));
    qt.setOption(QAbstractPrintDialog::PrintPageRange, false);
    qt.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    qt.setOption(QAbstractPrintDialog::PrintSelection, false);
    return qt.exec() == QDialog::Accepted;
}

ICommonDialogs& CommonDialogs()
{
    static QtCommonDialogs qt;
    return Installed() ? *Installed() : qt;
}

ICommonDialogs* InstallCommonDialogs(ICommonDialogs* dialogs)
{
    // Null when Qt's dialogs were in use, so passing the result back in restores either case. An
    // installed facade must outlive its use here.
    ICommonDialogs* previous = Installed();
    Installed() = dialogs;
    return previous;
}

} // namespace torva
