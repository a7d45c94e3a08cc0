#pragma once
// The central-longitude dialog of the polar projection. The value keeps to the
// chart's longitude range: -180..180, or 0..360 while longitudes are shown east.
#include <cstdint>
#include <string>

#include "app/frmValueDialog.h"

namespace torva {

class TCentreLonFrm : public TValueDialog {
    Q_OBJECT
public:
    explicit TCentreLonFrm(QWidget* Owner);
    TSpinEdit* seCentreLon;
    QLabel* Label1;
    void FormCreate();
    // Leaving the field: a value outside the chart's range goes round the globe
    // into it (-10 is 350 in 0..360, 200 is -160 in -180..180).
    void seCentreLonExit();
    // Loads a signed meridian, turned into the range as leaving the field would.
    void LoadMeridian(int Meridian);
};

// A meridian typed outside the chart's longitude range, turned into it: with
// longitudes shown east a negative one gets 360 added, else one of 181 or more
// gets 360 taken off.
int WrapCentralMeridian(int Meridian, bool East);

// "&Central Meridian [ " + |Meridian| + " " + ("E" above 0, else "W") + " ]".
std::string CentralMeridianCaption(int Meridian);

} // namespace torva
