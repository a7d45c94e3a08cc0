// Joining the segments of a per-code file into continuous lines.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ExportTestWorld.h"
#include "export/uJoin.h"
#include "export/uSegmentFormat.h"
#include "platform/LocaleNumbers.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

using test::CrLf;
using test::ReadFile;
using test::WriteFile;
using Line = std::vector<std::pair<double, double>>;

class Join : public ::testing::Test {
protected:
    void SetUp() override { SetSystemDecimalSeparator('.'); }
    void TearDown() override { SetSystemDecimalSeparator(0); }

    std::string In() const { return dir_.filePath("TORVA200.$$$").toStdString(); }
    std::string Out() const { return dir_.filePath("out.asc").toStdString(); }

    static std::string Segments(const std::vector<Line>& lines, int code = 200)
    {
        std::vector<std::string> text;
        for (const Line& line : lines) {
            text.push_back(SegmentHeaderLine(code, static_cast<int32_t>(line.size())));
            for (auto [lat, lon] : line) text.push_back(SegmentPointLine(lat, lon));
        }
        return CrLf(text);
    }
    // Joins the segments; the output's lines.
    std::string JoinOf(const std::vector<Line>& lines)
    {
        WriteFile(In(), Segments(lines));
        EXPECT_TRUE(JoinSegments(In(), Out()));
        return ReadFile(Out());
    }

    QTemporaryDir dir_;
};

TEST_F(Join, EndToEndSegmentsBecomeOneLine)
{
    EXPECT_EQ(JoinOf({{{1, 1}, {1, 2}, {1, 3}}, {{1, 3}, {1, 4}}}), Segments({{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}));
    // Out of order in the file: the chain is written from its head.
    EXPECT_EQ(JoinOf({{{1, 3}, {1, 4}}, {{1, 1}, {1, 2}, {1, 3}}}), Segments({{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}) +
                                                                     Segments({{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}));
}

TEST_F(Join, RingsAndDirections)
{
    // A ring of two comes out as one closed line.
    EXPECT_EQ(JoinOf({{{1, 1}, {2, 2}}, {{2, 2}, {1, 1}}}), Segments({{{1, 1}, {2, 2}, {1, 1}}}));
    // A ring of three comes out as one closed line.
    std::filesystem::remove(Out());
    EXPECT_EQ(JoinOf({{{1, 1}, {2, 2}}, {{2, 2}, {3, 1}}, {{3, 1}, {1, 1}}}),
              Segments({{{1, 1}, {2, 2}, {3, 1}, {1, 1}}}));
    // Shared first points only, or last points only: direction counts.
    std::filesystem::remove(Out());
    const std::vector<Line> firsts = {{{1, 1}, {2, 2}}, {{1, 1}, {0, 0}}, {{5, 5}, {2, 2}}};
    EXPECT_EQ(JoinOf(firsts), Segments(firsts));
}

TEST_F(Join, ChainWhoseSegmentsComeInAnyOrder)
{
    // The head is the last segment in the file and the middle the first: one line.
    EXPECT_EQ(JoinOf({{{1, 2}, {1, 3}}, {{1, 3}, {1, 4}}, {{1, 1}, {1, 2}}}),
              Segments({{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}));
    std::filesystem::remove(Out());
    EXPECT_EQ(JoinOf({{{1, 3}, {1, 4}}, {{1, 1}, {1, 2}}, {{1, 2}, {1, 3}}}),
              Segments({{{1, 1}, {1, 2}, {1, 3}, {1, 4}}}));
}

TEST_F(Join, RingOfTwoKeepsItsFirstCandidate)
{
    // A and B close a ring of two before C, which also starts at A's end: the ring
    // is one closed line and C stays on its own.
    EXPECT_EQ(JoinOf({{{1, 1}, {2, 2}}, {{2, 2}, {1, 1}}, {{2, 2}, {3, 3}}}),
              Segments({{{1, 1}, {2, 2}, {1, 1}}, {{2, 2}, {3, 3}}}));
}

TEST_F(Join, TwoEndsMeetingOneStart)
{
    // Segments 1 and 2 both end where 3 begins: 3 keeps 1 as predecessor.
    EXPECT_EQ(JoinOf({{{0, 0}, {5, 5}}, {{9, 9}, {5, 5}}, {{5, 5}, {6, 6}}}),
              Segments({{{0, 0}, {5, 5}, {6, 6}}, {{9, 9}, {5, 5}}}));
}

TEST_F(Join, OnePointSegmentsAndAppending)
{
    WriteFile(Out(), CrLf({"existing"}));
    EXPECT_EQ(JoinOf({{{1, 1}}, {{2, 2}, {3, 3}}}), CrLf({"existing"}) + Segments({{{1, 1}}, {{2, 2}, {3, 3}}}));
}

TEST_F(Join, NoSegmentsWritesNothing)
{
    WriteFile(In(), "");
    EXPECT_TRUE(JoinSegments(In(), Out()));
    EXPECT_FALSE(test::Exists(Out()));
}

TEST_F(Join, LinesOfAnotherWidthAreCopiedWhole)
{
    // A count beyond six digits widens the header; the copy follows the lines.
    const std::string text = CrLf({SegmentHeaderLine(200, 2), SegmentPointLine(1, 1), SegmentPointLine(1, 2),
                                   SegmentHeaderLine(1234567, 2), SegmentPointLine(1, 2), SegmentPointLine(1, 3)});
    WriteFile(In(), text);
    ASSERT_TRUE(JoinSegments(In(), Out()));
    EXPECT_EQ(ReadFile(Out()), CrLf({SegmentHeaderLine(1234567, 3), SegmentPointLine(1, 1), SegmentPointLine(1, 2),
                                     SegmentPointLine(1, 3)}));
}

TEST_F(Join, PointAsSeparatorUnderADecimalCommaLocale)
{
    const test::DecimalCommaLocale comma;
    EXPECT_EQ(JoinOf({{{1.5, 1}, {1.5, 2.25}}, {{1.5, 2.25}, {1.5, 3}}}),
              Segments({{{1.5, 1}, {1.5, 2.25}, {1.5, 3}}}));
    EXPECT_NE(ReadFile(Out()).find("  1.5000    2.2500"), std::string::npos);
}

TEST_F(Join, DamagedFilesStopWithAnError)
{
    WriteFile(In(), CrLf({SegmentHeaderLine(200, 3), SegmentPointLine(1, 1)}));  // short
    EXPECT_THROW(JoinSegments(In(), Out()), EInOutError);
    WriteFile(In(), CrLf({SegmentHeaderLine(200, 1), "  1.0 x"}));
    EXPECT_THROW(JoinSegments(In(), Out()), EConvertError);
    EXPECT_FALSE(test::Exists(Out()));
}

TEST_F(Join, OutputThatCannotBeCreated)
{
    test::MessageRecorder rec;
    WriteFile(In(), Segments({{{1, 1}}}));
    const std::string bad = dir_.filePath("missing/out.asc").toStdString();
    EXPECT_FALSE(JoinSegments(In(), bad));
    EXPECT_FALSE(AppendSegmentFile(In(), bad));
    EXPECT_EQ(rec.Texts, (std::vector<std::string>{bad + " is an invalid filename", bad + " is an invalid filename"}));
}

TEST_F(Join, AppendCopiesUnchanged)
{
    const std::string text = Segments({{{1, 1}, {2, 2}}, {{2, 2}, {3, 3}}}, 22222);
    WriteFile(In(), text);
    ASSERT_TRUE(AppendSegmentFile(In(), Out()));
    ASSERT_TRUE(AppendSegmentFile(In(), Out()));
    EXPECT_EQ(ReadFile(Out()), text + text);
}

} // namespace
} // namespace torva
