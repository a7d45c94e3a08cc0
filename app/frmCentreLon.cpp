/*
 * Takes a central longitude in a dialog whose range follows the chart's graticule setting. Loading
 * a value and leaving the field both go through WrapCentralMeridian, so the two paths share one
 * rule.
 */
#include "app/frmCentreLon.h"

#include <QLabel>
#include <cstdlib>

#include "app/MeridianCaption.h"
#include "app/SpinEdit.h"
#include "core/uChart.h"
#include "core/uLanguage.h"

namespace torva {
namespace {
constexpr int StrWest = 65242;
constexpr int StrEast = 65243;

bool LongitudesEast()
{
    // Without a chart the answer is false, which gives the range -180..180.
    return CurrentChart && CurrentChart->GraticuleEast != 0;
}
} // namespace

TCentreLonFrm::TCentreLonFrm(QWidget* Owner)
    : TValueDialog(Owner, "Centre Longitude Dialog", "seCentreLon", "Centre Longitude", 0, 360, 0)
{
    seCentreLon = Edit;
    Label1 = Label;
    seCentreLon->OnExit = [this] { seCentreLonExit(); };
    // A western longitude may be typed as a negative one: it is wrapped on exit.
    seCentreLon->SetTakes("Centre Longitude", true);
    FormCreate();
}

void TCentreLonFrm::FormCreate()
{
    UseMainFontStyle();
    if (!LongitudesEast())
        seCentreLon->SetRange(-180, 180);
}

// One turn at most is added or taken off: with East false, 180 stays and 181 becomes -179.
int WrapCentralMeridian(int Meridian, bool East)
{
    if (East)
        return Meridian < 0 ? Meridian + 360 : Meridian;
    return Meridian >= 181 ? Meridian - 360 : Meridian;
}

void TCentreLonFrm::seCentreLonExit()
{
    seCentreLon->setValue(WrapCentralMeridian(seCentreLon->value(), LongitudesEast()));
}

void TCentreLonFrm::LoadMeridian(int Meridian)
{
    seCentreLon->setValue(Meridian);
    seCentreLonExit();
    seCentreLon->SetValue(seCentreLon->value());
}

std::string CentralMeridianCaption(int Meridian)
{
    // The sign moves into the letter: -75 shows 75 with the west string, and 0 counts as west.
    return MeridianCaption(std::abs(Meridian), LoadStr(Meridian > 0 ? StrEast : StrWest));
}

} // namespace torva
