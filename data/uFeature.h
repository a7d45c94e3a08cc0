#pragma once
// The undersea-feature gazetteer "Features.Dat": up to 3500 named features, each a
// point or a polyline of up to 20 positions with a generic term and six descriptive
// texts. tFeatureObj reads the whole file when it is created, draws the shown
// features onto the map window's drawing target and answers the feature query.
//
// File format (text, "." as the decimal separator whatever the locale): two lines
// per feature.
//   coordinate line: lat1,lon1[,lat2,lon2 ...][,]   degrees, north and east positive
//   text line:       Name~GenericTerm~Proposer~Discoverer~ChartRef~Accredited~History~Remarks
// A text line with fewer "~" leaves the middle fields empty and puts its last piece
// into Remarks; surplus "~" stay in Remarks. An empty coordinate line takes a slot
// without positions (never drawn, never found) and no text line.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torva {

class tCanvasClass;

inline constexpr int MaxFeaturePoints = 20;
inline constexpr uint16_t MaxFeatures = 3500;

struct FeatureRecord {
    std::array<double, MaxFeaturePoints + 1> Lat{}; // [1..NPoints], degrees
    std::array<double, MaxFeaturePoints + 1> Lon{}; // [1..NPoints], degrees as stored
    uint8_t NPoints = 0;                            // 0: an empty slot
    std::string Name;
    std::string GenericTerm;
    std::string Proposer;
    std::string Discoverer;
    std::string ChartRef;
    std::string Accredited;
    std::string History;
    std::string Remarks;
};

class tFeatureObj {
public:
    // Reads the settings store's FeaturesFile. A file that is missing or cannot be
    // opened (a folder) raises EInOutError "Feature file missing : <path>: <reason>".
    tFeatureObj();
    // Reads the named gazetteer (the same rules).
    explicit tFeatureObj(const std::string& FileName);
    virtual ~tFeatureObj();
    tFeatureObj(const tFeatureObj&) = delete;
    tFeatureObj& operator=(const tFeatureObj&) = delete;

    uint16_t LastQueried = 0; // the feature the last successful query found; 0 none
    uint16_t Count = 0;       // slots filled
    std::vector<FeatureRecord> Features; // [1..Count]; element 0 is unused

    // Feature Index exists, has positions and its generic term is switched on in
    // CurrentChart's FeatureType.
    bool Shown(uint16_t Index) const;

    // Draws every feature in Feature1's colour (the map redraw's feature layer).
    void DrawAllFeatures();
    // Draws feature Index: symbols and lines in Colour, the name in FeatureName's
    // colour, on the map window's drawing target. Index 0 draws nothing.
    void DrawFeature(uint16_t Index, uint32_t Colour);

    // The feature query at the map pixel (X, Y) (the map window's MousePoint): lists
    // the nearest shown feature inside the area in the text window and makes it
    // LastQueried, after drawing the previous one in its normal colour.
    void QueryFeature(int32_t X, int32_t Y);
    // The index of the shown feature with the position nearest to the pixel, among
    // the positions inside the area; -1 when there is none.
    int32_t FindNearestFeature(int32_t X, int32_t Y) const;
    // The listing of feature Index, as the text window shows it.
    std::vector<std::string> FeatureInfo(uint16_t Index) const;

private:
    void Read(const std::string& FileName);
    void ShowFeatureInfo(uint16_t Index);
    void DrawFeatureName(tCanvasClass& Target, uint16_t Index);
};

// The gazetteer while the feature symbols or names are shown, else nullptr.
extern tFeatureObj* FeatureObj;

// Creates FeatureObj (reading the gazetteer) when Shown and none exists; frees it
// and sets it to nullptr when not Shown. A missing gazetteer turns both feature
// layers of CurrentChart off with "Feature file missing : <path>: <reason>".
void SwitchFeatureObj(bool Shown);

// The map redraw's feature layer: DrawAllFeatures of FeatureObj when it exists and
// CurrentChart shows the feature symbols or names.
void DrawFeatureLayer();

// The map window's position texts for the query listing (longitude text first,
// hemisphere letters, the cursor-position format of the main window). Installed by
// the map window; unset, both are plain decimal degrees.
extern std::function<void(double Lon, double Lat, std::string& LonText, std::string& LatText)>
    FeatureLatLonText;

// A text of N blanks.
std::string PadLabel(uint8_t N);

} // namespace torva
