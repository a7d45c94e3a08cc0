// The default answers of the map tools and the installation of the mouse handlers.
#include "mapview/frmMapTools.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/uChart.h"
#include "core/uUserData.h"
#include "data/uContour.h"
#include "data/uFeature.h"
#include "data/uPointLists.h"
#include "data/uSurvey.h"
#include "data/uVector.h"
#include "mapview/CarterTool.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapPosition.h"
#include "mapview/frmMapUserQuery.h"
#include "mapview/uDistance.h"
#include "mapview/uProfile.h"
#include "platform/Image.h"

namespace torva {
namespace {

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

void QueryContoursAt(TMapFrm&, double Lon, double Lat)
{
    // The previous answer goes first, so a search that finds nothing cannot leave the old contour
    // to be drawn below.
    FreeQueryContour();
    ProcessMessages();
    {
        // FindContourAtPoint takes the latitude first, the reverse of this function's order. Its
        // result is picked up from the global QueryContour, not from a return value.
        tPlotVectorClass reader;
        reader.FindContourAtPoint(Lat, Lon);
    }
    ProcessMessages();
    if (QueryContour != nullptr && CurrentChart != nullptr)
        QueryContour->Draw(CurrentChart->QueryContourLine.Colour);
}

void QueryFeatureAt(TMapFrm& Map)
{
    if (FeatureObj == nullptr)
        return;
    FeatureObj->QueryFeature(Map.MousePoint.x(), Map.MousePoint.y());
    // This is the same timer that SetBlinkTimer starts and stops for the contour query.
    Map.Timer1->start();
}

void AddDistancePoint(TMapFrm& Map, double Lon, double Lat)
{
    // Tested before the line is touched, so a refused click neither starts a line nor discards a
    // finished one.
    if (!PolarAdmits(Lat))
        return;
    if (DistanceLine == nullptr) {
        // The line outlives the click: the first click creates it, later ones add vertices, and
        // the first after Finished starts a new one.
        DistanceLine = new tDistanceObj;
    } else if (DistanceLine->Finished) {
        delete DistanceLine;
        DistanceLine = new tDistanceObj;
        RestoreSheetCaption(Map);
    }
    DistanceLine->AddPoint(Lon, Lat);
}

void AddProfilePoint(TMapFrm& Map, double Lon, double Lat)
{
    if (!PolarAdmits(Lat))
        return;
    if (ProfileLine == nullptr) {
        ProfileLine = new tProfileObj;
    } else if (ProfileLine->Finished) {
        delete ProfileLine;
        // Set to null before the event loop runs, so that a handler called there does not meet the
        // deleted profile.
        ProfileLine = nullptr;
        ProcessMessages();
        ProfileLine = new tProfileObj;
        // Called just when a finished profile is replaced; the very first profile takes the branch
        // above.
        if (MapTools().PrepareProfileWindow)
            MapTools().PrepareProfileWindow();
        RestoreSheetCaption(Map);
    }
    ProfileLine->AddPoint(Lon, Lat);
}

void SetDefaults(tMapToolActions& t)
{
    // Assigns the tool answers alone and leaves other entries as they are. ResetMapTools depends
    // on this to keep what the main window installed.
    t.QueryContours = QueryContoursAt;
    t.QueryFeatures = QueryFeatureAt;
    t.QueryPlaces = [](TMapFrm& Map) { QueryPointLayer(PlaceNamesData, Map.MousePoint); };
    t.QueryIslands = [](TMapFrm& Map) { QueryPointLayer(IslandsData, Map.MousePoint); };
    t.QuerySurvey = [](TMapFrm& Map) {
        if (SurveyObj != nullptr)
            SurveyObj->QuerySurvey(Map.MousePoint.x(), Map.MousePoint.y());
    };
    t.CarterClick = CarterMapClick;
    t.DistanceClick = AddDistancePoint;
    t.ProfileClick = AddProfilePoint;
    t.QueryUserData = QueryUserData;
}

tMapToolActions& Actions()
{
    // The defaults are filled in on first use, whoever calls first, so an entry installed before
    // InstallMapMouse is not overwritten later.
    static tMapToolActions actions = [] {
        tMapToolActions a;
        SetDefaults(a);
        return a;
    }();
    return actions;
}

// The contour query's view of the map window (MapFrm while one exists).
class tMapContourWindow : public IContourQueryWindow {
public:
    QPoint MousePoint() const override { return MapFrm != nullptr ? MapFrm->MousePoint : QPoint(); }
    void SetBlinkTimer(bool Enabled) override
    {
        if (MapFrm == nullptr)
            return;
        if (Enabled)
            MapFrm->Timer1->start();
        else
            MapFrm->Timer1->stop();
    }
    QWidget* MapImageParent() const override { return MapFrm; }
};

} // namespace

tMapToolActions& MapTools()
{
    return Actions();
}

void ResetMapTools()
{
    SetDefaults(Actions());
    // The sheet entries have no default for SetDefaults to put back, so they are emptied here.
    Actions().SheetClick = nullptr;
    Actions().SelectSheet = nullptr;
    Actions().ChartDialogSheetPick = nullptr;
}

void InstallMapMouse()
{
    tMapFrmLinks& links = TMapFrm::Links;
    links.MapImageClick = MapImageClick;
    links.MapImageDblClick = MapImageDblClick;
    links.MapImageMouseDown = MapImageMouseDown;
    links.MapImageMouseMove = MapImageMouseMove;
    links.MapImageMouseUp = MapImageMouseUp;
    links.lblMouseDown = lblMouseDown;
    links.Timer1Timer = Timer1Timer;
    // Static because its address is handed over and must stay valid after this call. It looks up
    // MapFrm on each request and so holds no pointer to a closed window.
    static tMapContourWindow contourWindow;
    InstallContourQueryWindow(&contourWindow);
    // The lambda adapts the argument order: FormatLatLon takes the two texts before the two
    // positions.
    FeatureLatLonText = [](double Lon, double Lat, std::string& LonText, std::string& LatText) {
        FormatLatLon(LonText, LatText, Lon, Lat);
    };
}

} // namespace torva
