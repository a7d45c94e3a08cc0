// A picture that cannot be encoded is not written: the message names the file and the
// encoder's reason, and an older file at the name stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "platform/ImageFile.h"
#include "platform/RunError.h"

namespace torva {
namespace {

TEST(ImageFile, APictureThatCannotBeEncodedNamesTheFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("picture.jpg").toStdString();
    // The last picture is 70000 pixels wide, above the encoder's 65500, yet one row high, so it
    // costs little memory. The two empty ones show that the reason depends on the format.
    const struct {
        const char* Picture;
        QImage Image;
        TImageFileFormat Format;
        std::string Reason;
    } cases[] = {
        {"empty, as JPEG", QImage(), TImageFileFormat::Jpeg, "Cannot compress an empty image"},
        {"empty, as bitmap", QImage(), TImageFileFormat::Bitmap, "the picture cannot be encoded as a bitmap"},
        {"wider than JPEG takes", QImage(70000, 1, QImage::Format_RGB32), TImageFileFormat::Jpeg,
         "JPEG compression failed: Maximum supported image dimension is 65500 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Picture);
        {
            // The old file is written anew for each case, and the block closes it before the save,
            // so its bytes are on disk by then.
            QFile old(QString::fromStdString(path));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        try {
            SaveImageFile(path, c.Image, c.Format);
            // Reached when nothing was thrown; without it a save that succeeded would skip the
            // check of the message.
            ADD_FAILURE() << "written";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write " + path + ": " + c.Reason);
        }
        QFile kept(QString::fromStdString(path));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "an older file");
        // A single entry also shows that no half-written temporary file stays beside the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.jpg"});
    }
}

} // namespace
} // namespace torva
