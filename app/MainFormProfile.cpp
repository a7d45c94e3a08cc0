// The main window's side of the profile window: the map tools open, prepare, update
// and repaint it through these hooks ("&Profile" and the profile options are map-tool
// commands).
#include "app/MainFormProfile.h"

#include "app/MainForm.h"
#include "core/uChart.h"
#include "mapview/AboveMap.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapPosition.h"
#include "mapview/frmMapTools.h"
#include "mapview/frmProfile.h"
#include "mapview/uProfile.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

void SetProfileCursor()
{
    if (MapFrm != nullptr)
        MapFrm->MapImage->setCursor(ScreenCursor(crProfile));
}

// Redraws the profile up to the line's last vertex, when it has one.
void UpdateProfileToLastVertex()
{
    if (ProfileLine != nullptr && ProfileLine->Count >= 1)
        ProfileFrm->UpdateProfile(ProfileLine->LonAt(ProfileLine->Count), ProfileLine->LatAt(ProfileLine->Count));
}

} // namespace

void RepaintProfileWindow()
{
    if (ProfileFrm == nullptr)
        return;
    ProfileFrm->hide();
    ProfileFrm->FillBackground();
    ProfileFrm->DrawDepthAxis();
    UpdateProfileToLastVertex();
    ShowAboveMap(*ProfileFrm);
    SetProfileCursor();
}

void RelabelProfileWindow()
{
    if (ProfileFrm == nullptr)
        return;
    UpdateProfileToLastVertex();
    SetProfileCursor();
}

void HideProfileWindow()
{
    if (ProfileFrm != nullptr)
        ProfileFrm->hide();
}

void StartProfileWindow(QWidget* Owner)
{
    InstallProfileWindowLinks();
    tMapToolActions& tools = MapTools();
    tools.OpenProfileWindow = [Owner] {
        ProfileFrm = new TProfileFrm(Owner);
        ShowAboveMap(*ProfileFrm);
    };
    tools.PrepareProfileWindow = [] {
        if (ProfileFrm != nullptr)
            ProfileFrm->StartNewLine();
    };
    tools.UpdateProfile = [](double Lon, double Lat) {
        if (ProfileFrm != nullptr)
            ProfileFrm->UpdateProfile(Lon, Lat);
    };
    tools.RepaintProfileWindow = RepaintProfileWindow;
    ProfileLatLonText = [](double Lon, double Lat, std::string& LonText, std::string& LatText) {
        FormatLatLon(LonText, LatText, Lon, Lat);
    };
}

} // namespace torva
