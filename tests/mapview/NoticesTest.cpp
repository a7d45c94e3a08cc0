/*
 * Checks the texts, layout and lifetime of two notice windows, each reached through a global
 * pointer that must be null once its window is gone. The busy notice is closed and deleted by a
 * deferred event, while the printing notice is deleted directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

#include "mapview/prntsplh2005.h"
#include "mapview/uMsg.h"
#include "platform/VersionInfo.h"

using namespace torva;

namespace {

TEST(BusyNoticeWindow, HasNoInputAndShowsTheDefinedMessage)
{
    // Created on the heap because closing it leads to its deletion.
    auto* notice = new TqxvMsg;
    qxvMsg = notice;
    EXPECT_EQ(notice->Panel1->text(), "The chart is being created");
    EXPECT_EQ(notice->font(), QApplication::font("QMessageBox"));
    EXPECT_EQ(notice->height(), 50);
    EXPECT_FALSE(notice->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(notice->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(notice->Panel1->geometry(), notice->rect());
    notice->SetMessage("The data are being exported");
    notice->show();
    EXPECT_EQ(notice->Panel1->text(), "The data are being exported");
    notice->close();
    // Without a running event loop the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(qxvMsg, nullptr);
}

TEST(PrintingNotice, ShowsProductVersionAndPrinting)
{
    PrintSplashForm = new TPrintSplashForm;
    TPrintSplashForm& notice = *PrintSplashForm;
    EXPECT_EQ(notice.size(), QSize(369, 187));
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    // Loaded after the notice was built, to give the expected texts; the notice has already filled
    // its labels by then.
    LoadVersionInfo();
    EXPECT_EQ(notice.ProductName->text().toStdString(), GetVersionString("ProductName"));
    EXPECT_EQ(notice.Version->text().toStdString(), GetVersionLabel());
    FreeVersionInfo();
    // Rules out a match between two empty names.
    EXPECT_FALSE(notice.ProductName->text().isEmpty());
    EXPECT_EQ(notice.Comments->text(), "Printing...");
    EXPECT_EQ(notice.Comments->geometry(), QRect(44, 92, 265, 19));
    EXPECT_EQ(notice.Image1->geometry(), QRect(4, 48, 97, 125));
    EXPECT_EQ(notice.Image2->geometry(), QRect(248, 54, 113, 113));
    notice.show();

    // Freeing another notice leaves the named one.
    delete new TPrintSplashForm;
    EXPECT_EQ(PrintSplashForm, &notice);
    delete PrintSplashForm;
    EXPECT_EQ(PrintSplashForm, nullptr);
}

} // namespace
