// File > Save As in a folder that holds a pipe no one writes to and a file whose
// contents are of another type than its name says: Qt's save dialog lists the folder
// by the names alone (a read of the pipe, a device or a /proc file can block for
// good), takes a name typed at the keyboard and closes.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "MapInFront.h"
#include "QtDialogAnswers.h"
#include "platform/CommonDialogs.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// Type names in English, whatever locale the tests run in.
struct EnglishTypeNames {
    EnglishTypeNames() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishTypeNames() { QLocale::setDefault(old); }
    const QLocale old;
};

class FileDialogContents : public MapInFront {
protected:
    void SetUp() override
    {
        MapInFront::SetUp();
        OpenMapInFront(10, -10, 0, 20);
    }
    void TearDown() override
    {
        MainDialogs().SaveDialog1 = saved_;
        MapInFront::TearDown();
    }

    const TSaveDialog saved_ = MainDialogs().SaveDialog1;
};

TEST_F(FileDialogContents, SaveAsListsAFolderWithAPipeByNameAndClosesOnATypedName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A PNG picture under a bitmap's name.
    QFile disguised(folder.filePath("disguised.bmp"));
    ASSERT_TRUE(disguised.open(QIODevice::WriteOnly));
    disguised.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    disguised.close();
    TSaveDialog& save = MainDialogs().SaveDialog1;
    save.InitialDir = FromQString(folder.path());
    save.FileName.clear();

    const QString typed = folder.filePath("x.bmp");
    const EnglishTypeNames english;
    QString shownType;
    test::QtDialogAnswers answers({[&](QDialog& dialog) {
        auto* model = dialog.findChild<QFileSystemModel*>();
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(model, nullptr);
        ASSERT_NE(name, nullptr);
        const auto typeOf = [&](const QString& path) { return model->type(model->index(path)); };
        const bool listed = QTest::qWaitFor([&] { return !typeOf(disguised.fileName()).isEmpty(); }, 20000);
        shownType = typeOf(disguised.fileName());
        EXPECT_TRUE(listed) << "the dialog listed the folder within 20 s: the type shown is \""
                            << FromQString(shownType) << "\"";
        // The pipe's own entry, asked for by its path as the completer does.
        typeOf(pipe);
        // Typed at the keyboard: the completer lists the folder on the way.
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    }});
    ASSERT_TRUE(menu_->Click({"File1", "SaveAs1"}));
    EXPECT_EQ(answers.Shown, std::vector<QString>{"QFileDialog"});
    // The type of the name (a PNG picture's contents would say "PNG image").
    EXPECT_EQ(FromQString(shownType), "Windows BMP image");
    EXPECT_TRUE(QFile::exists(typed));
}

} // namespace
} // namespace torva
