// A machine without an installed printer: the File menu still offers Print, Page Setup
// and Printer Setup, and Qt's print dialog prints the map to a PDF file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "ChartRoad.h"
#include "MenuDriver.h"
#include "core/uPrinter.h"

namespace torva {
namespace {

// Answers the next modal dialog with `Answer` once it shows.
class NextDialog {
public:
    explicit NextDialog(std::function<void(QDialog&)> Answer) : answer_(std::move(Answer))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || answered_)
                return;
            answered_ = true;
            Shown = dialog->metaObject()->className();
            Title = dialog->windowTitle();
            answer_(*dialog);
        });
        timer_.start();
    }
    QString Shown; // the dialog's class
    QString Title;

private:
    std::function<void(QDialog&)> answer_;
    QTimer timer_;
    bool answered_ = false;
};

class PrintWithoutPrinter : public ChartRoad {
protected:
    void SetUp() override
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "this machine has an installed printer";
        ChartRoad::SetUp();
        OpenMap(60, -60, -90, 90);
        window_->show(); // its menu bar takes the clicks
    }
    void TearDown() override
    {
        // The system's printer forgets the file chosen here.
        Printer().setOutputFileName(QString());
        if (window_)
            ChartRoad::TearDown();
    }
    QTemporaryDir out_;
};

TEST_F(PrintWithoutPrinter, FilePrintWritesThePdfFileChosenInQtsDialog)
{
    const QString pdf = out_.filePath("map.pdf");
    QString printers;
    NextDialog dialog([&](QDialog& shown) {
        // The dialog's printer list offers the file output, chosen already.
        if (auto* list = shown.findChild<QComboBox*>("printers"))
            printers = list->currentText();
        if (auto* name = shown.findChild<QLineEdit*>("filename"))
            name->setText(pdf);
        for (QAbstractButton* button : shown.findChild<QDialogButtonBox*>()->buttons())
            if (shown.findChild<QDialogButtonBox*>()->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return button->click();
        shown.reject();
    });
    test::MenuDriver menu(*window_);
    ASSERT_TRUE(menu.Click({"File1", "Print1"}));
    EXPECT_EQ(dialog.Shown, "QPrintDialog");
    EXPECT_TRUE(printers.contains("PDF")) << printers.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no PDF file written";
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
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
        NextDialog dialog([&](QDialog& shown) {
            if (auto* list = shown.findChild<QComboBox*>("printers"))
                printers = list->currentText();
            shown.reject();
        });
        test::MenuDriver menu(*window_);
        ASSERT_TRUE(menu.Click({"File1", c.Item}));
        EXPECT_EQ(dialog.Shown, c.Dialog);
        if (QString(c.Item) == "PrintSetup1") {
            EXPECT_EQ(dialog.Title, "Printer Setup");
            EXPECT_TRUE(printers.contains("PDF")) << printers.toStdString();
        }
    }
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace
} // namespace torva
