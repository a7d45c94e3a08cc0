// A machine without an installed printer: the File menu still offers Print, Page Setup
// and Printer Setup, and Qt's print dialog prints the map to a PDF file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "MapWithoutPrinter.h"
#include "MenuDriver.h"
#include "QtDialogAnswers.h"

namespace torva {
namespace {

// Drives the File menu's print and set-up commands through Qt's real dialogs and checks what they
// show and write. A test sets up its QtDialogAnswers before the click, because the dialog is modal
// and must be answered by the timer while it is open. The answer notes what it sees in local
// variables, and the test checks those after the click.
class PrintWithoutPrinter : public test::MapWithoutPrinter {
protected:
    QTemporaryDir out_;
};

TEST_F(PrintWithoutPrinter, FilePrintWritesThePdfFileChosenInQtsDialog)
{
    const QString pdf = out_.filePath("map.pdf");
    QString printers;
    // The answer holds pdf and printers by reference, so both are declared first and outlive
    // dialogs.
    test::QtDialogAnswers dialogs({[&](QDialog& shown) {
        // The dialog's printer list offers the file output, chosen already.
        if (auto* list = shown.findChild<QComboBox*>("printers"))
            printers = list->currentText();
        if (auto* name = shown.findChild<QLineEdit*>("filename"))
            name->setText(pdf);
        test::Accept(shown);
    }});
    test::MenuDriver menu(*window_);
    ASSERT_TRUE(menu.Click({"File1", "Print1"}));
    // One dialog and no question after it: the folder is new, so there is no file to replace.
    EXPECT_EQ(dialogs.Shown, std::vector<QString>{"QPrintDialog"});
    EXPECT_TRUE(printers.contains("PDF")) << printers.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no PDF file written";
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A PDF keeps an image's dictionary as plain text even when the image data is compressed, so a
    // search of the raw bytes finds it.
    EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the map's grid is on the page";
    EXPECT_TRUE(messages_.Texts.empty());
}

TEST_F(PrintWithoutPrinter, PageAndPrinterSetupOpenQtsDialogs)
{
    struct Case {
        const char* Item;
        const char* Dialog;
    };
    for (const Case c : {Case{"PageSetup1", "QPageSetupDialog"}, Case{"PrintSetup1", "QPrintDialog"}}) {
        SCOPED_TRACE(c.Item);
        QString printers;
        test::QtDialogAnswers dialogs({[&](QDialog& shown) {
            if (auto* list = shown.findChild<QComboBox*>("printers"))
                printers = list->currentText();
            shown.reject();
        }});
        test::MenuDriver menu(*window_);
        ASSERT_TRUE(menu.Click({"File1", c.Item}));
        EXPECT_EQ(dialogs.Shown, std::vector<QString>{c.Dialog});
        if (QString(c.Item) == "PrintSetup1") {
            // File > Print shows the same dialog class, so the title is what tells the set-up from
            // a print.
            EXPECT_EQ(dialogs.Titles, std::vector<QString>{"Printer Setup"});
            EXPECT_TRUE(printers.contains("PDF")) << printers.toStdString();
        }
    }
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace
} // namespace torva
