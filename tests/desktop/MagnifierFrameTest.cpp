// The round magnifier shows alone on a desktop, without the window manager's frame or
// title bar; the square one has its caption. (Also run under xfwm4.)
#include <gtest/gtest.h>

#include <QMargins>

#include <optional>
#include <string>

#include "OnADesktop.h"
#include "mapview/frmMagnify.h"

namespace torva::test {
namespace {

struct tViewCase {
    const char* Name;
    const char* Item; // the view's item in Display > Magnified View
    bool Framed;
};

void PrintTo(const tViewCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class MagnifierView : public OnADesktop, public ::testing::WithParamInterface<tViewCase> {};

TEST_P(MagnifierView, HasTheWindowManagersFrameOnlyWhenSquare)
{
    const tViewCase& c = GetParam();
    ASSERT_TRUE(menu_->Click({"Display1", "MagnifiedView1", c.Item}));
    ASSERT_TRUE(menu_->Click({"Map1", "Magnify1"}));
    ASSERT_TRUE(Settled([&] { return MagnifyFrm != nullptr && desktop_.Shown(Id(MagnifyFrm)) && Placed(MagnifyFrm); }))
        << "the magnifier on the screen";

    // _NET_FRAME_EXTENTS: the frame around the client area.
    const QRect frame = *desktop_.Frame(Id(MagnifyFrm));
    const QRect client = *desktop_.ClientArea(Id(MagnifyFrm));
    const QMargins extents(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    const std::string text = std::to_string(extents.left()) + ", " + std::to_string(extents.right()) + ", " +
                             std::to_string(extents.top()) + ", " + std::to_string(extents.bottom());
    if (c.Framed)
        EXPECT_GT(extents.top(), extents.bottom()) << "a title bar: frame extents " << text;
    else
        EXPECT_TRUE(extents.isNull()) << "frame extents " << text;
}

INSTANTIATE_TEST_SUITE_P(OnADesktop, MagnifierView,
                         ::testing::Values(tViewCase{"Round", "RoundView1", false},
                                           tViewCase{"Square", "SquareView1", true}),
                         [](const ::testing::TestParamInfo<tViewCase>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace torva::test
