// Atlas/Features.Dat: a small gazetteer of well-known undersea features for the demo.
// Positions are approximate (a few tenths of a degree to a degree); lines follow the
// feature's run with a handful of points. Written in the gazetteer's format: a line of
// "lat,lon" pairs, then "Name~Term~Proposer~Discoverer~ChartRef~Accredited~History~Remarks".
#include "DemoTree.h"
#include "TextFile.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace torva::demo {

namespace {

// One gazetteer entry, filled by position from the braces in Features, so the member order must
// match the table. The strings go into a "~"-separated line without escaping, so none may hold a
// "~" or a line break.
struct DemoFeature {
    const char* name;
    const char* term;
    // At least one pair is needed, or the entry's coordinate line would come out empty. Several
    // pairs trace a line in the order listed. East is positive, so a run over the 180th meridian
    // changes sign, as the Aleutian trench does from 170 to -178.
    std::vector<std::pair<double, double>> positions;  // latitude, longitude
    // Entries may leave this out. The default is an empty string and not a null pointer because it
    // is appended to a std::string, which must not be given null.
    const char* history = "";
};

// Builds the table on the first call and returns the same object afterwards, so the text and the
// reported count come from one set of entries. The table's order is the order in the file. A name
// alone does not identify an entry: Vema occurs as a fracture zone, a seamount and a channel, told
// apart by the term.
const std::vector<DemoFeature>& Features()
{
    static const std::vector<DemoFeature> features = {
        // Deeps and holes
        {"Challenger", "DEEP", {{11.35, 142.2}}, "Deepest known point of the oceans"},
        {"Sirena", "DEEP", {{12.05, 144.6}}},
        {"Horizon", "DEEP", {{-23.26, -174.73}}},
        {"Milwaukee", "DEEP", {{19.75, -66.45}}},
        {"Molloy", "HOLE", {{79.15, 2.8}}},
        // Trenches and troughs
        {"Mariana", "TRENCH", {{11.0, 141.0}, {11.35, 142.2}, {12.5, 145.5}, {15.5, 147.6}, {20.0, 147.8}, {24.0, 144.0}}},
        {"Puerto Rico", "TRENCH", {{19.8, -68.0}, {19.6, -61.5}}},
        {"Tonga", "TRENCH", {{-15.5, -173.0}, {-26.0, -175.5}}},
        {"Kermadec", "TRENCH", {{-26.0, -175.5}, {-37.0, -177.5}}},
        {"Kuril-Kamchatka", "TRENCH", {{54.0, 163.0}, {41.5, 145.5}}},
        {"Japan", "TRENCH", {{41.0, 144.0}, {34.0, 142.0}}},
        {"Atacama", "TRENCH", {{-5.0, -82.0}, {-20.0, -71.5}, {-33.0, -72.5}, {-40.0, -75.0}}},
        {"Aleutian", "TRENCH", {{51.0, 170.0}, {50.5, -178.0}, {51.5, -170.0}, {54.0, -160.0}, {56.5, -153.0}},
         "Runs across the 180th meridian"},
        {"Sunda", "TRENCH", {{0.0, 96.0}, {-7.0, 105.0}, {-11.0, 118.0}}},
        {"South Sandwich", "TRENCH", {{-55.5, -26.5}, {-60.0, -25.5}}},
        {"Hellenic", "TRENCH", {{36.5, 21.0}, {34.5, 26.0}}},
        {"Cayman", "TROUGH", {{19.3, -86.0}, {18.5, -76.0}}},
        {"Okinawa", "TROUGH", {{31.0, 129.0}, {25.0, 123.0}}},
        {"Rockall", "TROUGH", {{55.0, -12.0}, {59.0, -10.0}}},
        // Ridges and rises
        {"Mid-Atlantic", "RIDGE",
         {{63.5, -24.0}, {57.0, -33.5}, {52.5, -31.0}, {45.0, -28.0}, {38.0, -30.0}, {30.0, -42.0}, {22.0, -45.0},
          {15.0, -46.0}, {8.0, -38.0}, {0.5, -20.0}, {-10.0, -13.5}, {-20.0, -13.0}, {-30.0, -13.5}, {-40.0, -16.5},
          {-50.0, -5.0}, {-54.0, 0.0}},
         "Spreading ridge between the American and the Eurasian and African plates"},
        {"Reykjanes", "RIDGE", {{63.5, -23.5}, {57.0, -33.0}}},
        {"Walvis", "RIDGE", {{-19.0, 11.0}, {-28.0, 0.0}, {-34.0, -7.0}}},
        {"Ninetyeast", "RIDGE", {{10.0, 89.0}, {-31.0, 88.0}}},
        {"Lomonosov", "RIDGE", {{84.5, -65.0}, {88.0, -40.0}, {88.5, 120.0}, {82.0, 140.0}}},
        {"Gakkel", "RIDGE", {{82.5, -6.0}, {86.0, 60.0}, {81.0, 120.0}}},
        {"Carlsberg", "RIDGE", {{-3.0, 68.0}, {10.0, 57.0}}},
        {"Southwest Indian", "RIDGE", {{-53.0, 0.0}, {-44.0, 38.0}, {-26.0, 69.0}}},
        {"Southeast Indian", "RIDGE", {{-26.0, 70.0}, {-43.0, 90.0}, {-50.0, 120.0}, {-62.0, 155.0}}},
        {"Pacific-Antarctic", "RIDGE", {{-62.0, 170.0}, {-64.0, -170.0}, {-55.0, -125.0}}},
        {"Hawaiian", "RIDGE", {{32.0, 173.0}, {23.0, -165.0}, {19.5, -155.0}}},
        {"Cocos", "RIDGE", {{5.5, -87.3}, {8.5, -83.0}}},
        {"Carnegie", "RIDGE", {{-1.0, -90.0}, {-1.0, -82.0}}},
        {"Nazca", "RIDGE", {{-15.5, -76.0}, {-25.0, -82.0}}},
        {"East Pacific", "RISE", {{23.0, -108.5}, {10.0, -104.0}, {0.0, -103.0}, {-10.0, -110.0}, {-20.0, -113.0}, {-35.0, -111.0}}},
        {"Hess", "RISE", {{37.0, 177.0}}},
        {"Shatsky", "RISE", {{33.0, 158.0}}},
        {"Bermuda", "RISE", {{32.0, -64.5}}},
        {"Rio Grande", "RISE", {{-31.0, -35.0}}},
        {"Chatham", "RISE", {{-43.5, 178.0}}},
        {"Lord Howe", "RISE", {{-30.0, 162.0}}},
        // Fracture zones
        {"Romanche", "FRACTURE ZONE", {{0.3, -22.0}, {-0.8, -13.0}}},
        {"Charlie-Gibbs", "FRACTURE ZONE", {{52.5, -37.0}, {52.0, -29.0}}},
        {"Kane", "FRACTURE ZONE", {{23.7, -50.0}, {23.7, -40.0}}},
        {"Vema", "FRACTURE ZONE", {{10.8, -46.0}, {10.7, -40.0}}},
        {"Clarion", "FRACTURE ZONE", {{18.0, -135.0}, {18.0, -112.0}}},
        {"Mendocino", "FRACTURE ZONE", {{40.3, -150.0}, {40.3, -126.0}}},
        {"Eltanin", "FRACTURE ZONE SYSTEM", {{-55.0, -125.0}, {-57.0, -145.0}}},
        // Seamounts
        {"Emperor", "SEAMOUNT CHAIN", {{51.0, 167.5}, {44.0, 170.0}, {32.5, 172.5}}},
        {"Louisville", "SEAMOUNT CHAIN", {{-26.0, -174.0}, {-38.0, -165.0}, {-50.0, -139.0}}},
        {"New England", "SEAMOUNT CHAIN", {{40.0, -67.0}, {35.0, -57.0}}},
        {"Great Meteor", "TABLEMOUNT", {{30.0, -28.5}}},
        {"Bowie", "SEAMOUNT", {{53.3, -135.65}}},
        {"Axial", "SEAMOUNT", {{45.95, -130.0}}},
        {"Detroit", "SEAMOUNT", {{51.0, 167.5}}},
        {"Vema", "SEAMOUNT", {{-31.63, 8.33}}},
        {"Sigsbee", "KNOLLS", {{23.0, -93.0}}},
        // Banks, plateaus, escarpments
        {"Gorringe", "BANK", {{36.6, -11.5}}},
        {"Rockall", "BANK", {{57.5, -14.0}}},
        {"Agulhas", "PLATEAU", {{-40.0, 26.5}}},
        {"Kerguelen", "PLATEAU", {{-55.0, 78.0}}},
        {"Ontong Java", "PLATEAU", {{-1.0, 160.0}}},
        {"Manihiki", "PLATEAU", {{-10.0, -164.0}}},
        {"Blake", "PLATEAU", {{31.0, -78.5}}},
        {"Campbell", "PLATEAU", {{-51.0, 171.0}}},
        {"Florida", "ESCARPMENT", {{27.0, -84.5}, {24.5, -83.0}}},
        {"Sigsbee", "ESCARPMENT", {{27.5, -93.0}, {26.5, -90.0}}},
        // Plains and basins
        {"Porcupine", "ABYSSAL PLAIN", {{48.5, -16.0}}},
        {"Sohm", "ABYSSAL PLAIN", {{36.0, -58.0}}},
        {"Hatteras", "ABYSSAL PLAIN", {{31.0, -71.0}}},
        {"Biscay", "ABYSSAL PLAIN", {{45.0, -7.0}}},
        {"Weddell", "ABYSSAL PLAIN", {{-65.0, -35.0}}},
        {"Canada", "BASIN", {{75.0, -145.0}}},
        {"Makarov", "BASIN", {{86.0, 175.0}}},
        {"Argentine", "BASIN", {{-45.0, -48.0}}},
        {"Lau", "BASIN", {{-18.0, -176.0}}},
        // Canyons, fans, channels, passages
        {"Monterey", "CANYON", {{36.75, -122.0}}},
        {"Hudson", "CANYON", {{39.5, -72.3}}},
        {"Congo", "CANYON", {{-6.1, 11.5}}},
        {"Zhemchug", "CANYON", {{58.6, -175.3}}},
        {"Amazon", "FAN", {{5.0, -47.5}}},
        {"Bengal", "FAN", {{10.0, 87.0}}},
        {"Mississippi", "FAN", {{26.0, -88.0}}},
        {"Vema", "CHANNEL", {{-31.0, -38.0}}},
        {"Faroe Bank", "CHANNEL", {{61.3, -8.5}}},
        {"Northwest Atlantic Mid-Ocean", "SEACHANNEL", {{60.0, -53.0}, {40.0, -48.0}}},
        {"Discovery", "GAP", {{37.0, -16.0}}},
        {"Drake", "PASSAGE", {{-58.0, -65.0}}},
        {"Denmark Strait", "SILL", {{66.0, -27.0}}},
    };
    return features;
}

// Calls inside this unnamed namespace find this function ahead of the Number declared in
// TextFile.h; a call from torva::demo outside it would see both and be ambiguous. std::to_chars
// ignores the locale, so no decimal comma can get into the comma-separated list. Whole values lose
// their fraction: 11.0 becomes "11".
std::string Number(double value)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion cannot run out of room and its error code is not tested.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating null, so the returned end pointer sets the length.
    return {buffer.data(), result.ptr};
}

// Writes two lines per feature. The first entry gives "11.35,142.2" and then
// "Challenger~DEEP~~~~~Deepest known point of the oceans~Approximate position (demo data)". The
// five "~" after the term enclose the four empty fields from Proposer to Accredited; with one
// fewer, the history would land in the wrong field.
std::string FeaturesFileText()
{
    std::string text;
    for (const DemoFeature& f : Features()) {
        std::string coordinates;
        // A comma goes before each pair but the first, which is recognised by the string still
        // being empty. The same separator stands within and between pairs, so only the position
        // tells latitude from longitude: the Puerto Rico trench gives "19.8,-68,19.6,-61.5".
        for (const auto& [lat, lon] : f.positions)
            coordinates += (coordinates.empty() ? "" : ",") + Number(lat) + "," + Number(lon);
        // Name~Term~Proposer~Discoverer~ChartRef~Accredited~History~Remarks
        text += coordinates + "\n" + f.name + "~" + f.term + "~~~~~" + f.history +
                "~Approximate position (demo data)\n";
    }
    return text;
}

}  // namespace

void MakeUnderseaFeatures(DemoTree& tree)
{
    // The whole text is built in memory first because WriteTextFile compares it with the bytes on
    // disk, so a changed entry no longer matches the old file.
    WriteTextFile(tree, tree.Folder("Atlas") / "Features.Dat", FeaturesFileText(),
                  std::to_string(Features().size()) + " features");
}

}  // namespace torva::demo
