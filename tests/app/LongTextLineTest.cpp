// Info documents of any line lengths: a line hundreds of thousands of characters
// long without a blank opens in the text window wrapped at the window's width with a
// scroll bar; Copy and Save As give every document back as it is, and a selection
// that runs over a place where the window holds a long line in pieces is copied as
// the part of the line it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <fstream>
#include <sstream>

#include "ShownChartRoad.h"
#include "ShownOnScreen.h"
#include "mapview/uMemoFrm.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

class LongTextLine : public ShownChartRoad {
protected:
    void SetUp() override
    {
        ShownChartRoad::SetUp();
        for (int i = 0; i < 300000; ++i)
            long_ += char('a' + i % 26);
        QDir().mkpath(QString::fromStdString(program_ + "ASCIIDOC"));
    }
    // Info > Gridded Data Export Formats shows `Lines` (the document's lines) and
    // comes to the front.
    void OpenDocument(const std::vector<std::string>& Lines)
    {
        std::ofstream file(program_ + "ASCIIDOC/GEXPORT.TXT", std::ios::binary);
        for (const std::string& line : Lines)
            file << line << "\r\n";
        file.close();
        ASSERT_TRUE(menu_->Click({"Info1", "DAEF1"}));
        ASSERT_NE(MemoFrm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MemoFrm));
        MemoFrm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MemoFrm, 2000));
    }
    // The rightmost pixel of text in the window's picture on the row of `Position`,
    // in Memo1's viewport coordinates; -1 when the row holds none.
    int RightmostInk(int Position) const
    {
        QTextCursor at(MemoFrm->Memo1->document());
        at.setPosition(Position);
        const QRect row = MemoFrm->Memo1->cursorRect(at);
        QWidget* viewport = MemoFrm->Memo1->viewport();
        const QImage seen = viewport->grab().toImage();
        for (int x = seen.width() - 1; x >= 0; --x)
            for (int y = std::max(row.top(), 0); y <= std::min(row.bottom(), seen.height() - 1); ++y)
                if (qGray(seen.pixel(x, y)) < 128)
                    return x;
        return -1;
    }

    std::string long_;
    test::ScriptedDialogs dialogs_;
    QTemporaryDir out_;
};

TEST_F(LongTextLine, OpensWrappedAtTheWindowWithAScrollBar)
{
    OpenDocument({"Formats", long_, "End"});
    const TMemoText& memo = *MemoFrm->Memo1;
    // The rows of the long line are filled to the window's right text margin (10
    // pixels), and they overflow the window: its scroll bar shows.
    const int lineStart = memo.document()->findBlock(0).length();
    const int textRight = memo.viewport()->width() - 10;
    const int charWidth = memo.fontMetrics().horizontalAdvance(QLatin1Char('m'));
    const int ink = RightmostInk(lineStart);
    EXPECT_LE(ink, textRight);
    EXPECT_GT(ink, textRight - 2 * charWidth);
    EXPECT_TRUE(MemoFrm->HasScrollBar());
    EXPECT_TRUE(test::ShownWhole(*memo.verticalScrollBar()));
}

TEST_F(LongTextLine, CopyAndSaveAsGiveEveryDocumentBackAsItIs)
{
    std::vector<std::string> shortLines;
    for (int i = 0; i < 3000; ++i)
        shortLines.push_back(i % 7 == 0 ? "" : std::string(size_t(i % 120), char('a' + i % 26)) + " Z\xC3\xBCrich");
    shortLines.push_back("");
    std::string words, waves;
    for (int i = 0; i < 700; ++i)
        words += "word" + std::to_string(i) + " ";
    for (int i = 0; i < 3001; ++i)
        waves += i % 2 ? "\xF0\x9F\x8C\x8A" : "\xE6\x9D\xB1"; // a wave (two UTF-16 units), a CJK sign
    const struct {
        const char* Document;
        std::vector<std::string> Lines;
    } documents[] = {
        {"one line without a blank between two short ones", {"Formats", long_, "End"}},
        {"short, empty and accented lines", shortLines},
        {"long lines of words and of signs beyond one unit", {words, "", waves, waves.substr(3), "x"}},
    };
    for (const auto& d : documents) {
        SCOPED_TRACE(d.Document);
        OpenDocument(d.Lines);
        std::string lines, file;
        for (size_t i = 0; i < d.Lines.size(); ++i) {
            lines += (i > 0 ? "\n" : "") + d.Lines[i];
            file += d.Lines[i] + "\r\n";
        }

        QApplication::clipboard()->clear();
        ASSERT_TRUE(menu_->Click({"File1", "CopyToClipboard1"}));
        EXPECT_TRUE(QApplication::clipboard()->text() == QString::fromStdString(lines));

        const std::string saved = out_.filePath("saved.txt").toStdString();
        QFile::remove(QString::fromStdString(saved));
        dialogs_.FileName = saved;
        ASSERT_TRUE(menu_->Click({"File1", "SaveAs1"}));
        std::ifstream in(saved, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(text.str() == file) << text.str().size() << " bytes, not " << file.size();
    }
}

TEST_F(LongTextLine, ASelectionOverTheEndOfAPieceIsCopiedWithoutALineBreak)
{
    OpenDocument({"Formats", long_, "End"});
    TMemoText& memo = *MemoFrm->Memo1;
    // The long line's first piece ends MaxPieceLength characters after its start.
    const int pieceEnd = memo.document()->findBlock(0).length() + TMemoText::MaxPieceLength;
    QTextCursor at(memo.document());
    at.setPosition(pieceEnd + 5);
    memo.setTextCursor(at);
    memo.ensureCursorVisible();
    const auto point = [&memo](int Position) {
        QTextCursor c(memo.document());
        c.setPosition(Position);
        return memo.cursorRect(c).center();
    };
    const QPoint from = point(pieceEnd - 5);
    const QPoint to = point(pieceEnd + 6);
    QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(memo.viewport(), to);
    QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, to);
    ASSERT_LT(memo.textCursor().selectionStart(), pieceEnd);
    ASSERT_GT(memo.textCursor().selectionEnd(), pieceEnd + 1);

    ASSERT_TRUE(menu_->Click({"File1", "CopyToClipboard1"}));
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_GE(copied.size(), 8u);
    EXPECT_EQ(copied.find('\n'), std::string::npos) << copied;
    EXPECT_NE(long_.find(copied), std::string::npos) << copied;
}

} // namespace
} // namespace torva
