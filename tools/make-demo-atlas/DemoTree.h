// What every data set of the demo tree gets: where to write, the options, the shared relief.
#pragma once

#include "ReliefGrid.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace torva::demo {

inline constexpr const char* kEtopo5Path = "/usr/share/ferret-vis/data/etopo5.cdf";

struct DemoOptions {
    std::filesystem::path programDirectory;
    std::filesystem::path reliefSource = kEtopo5Path;
    std::vector<int> extraPointsPerDegree;  // resampled grids asked for (60, 120)
    bool force = false;                     // rewrite files that are current
};

class DemoTree {
public:
    explicit DemoTree(DemoOptions options) : options_(std::move(options)) {}

    const DemoOptions& Options() const { return options_; }
    // The folder beneath the program directory, created when missing ("Grid", "Atlas").
    std::filesystem::path Folder(const std::string& name) const;
    // The 5-minute relief, read from the source on first use.
    const ReliefGrid& Relief();
    // A file is up to date when it is not forced, exists and is newer than the relief source
    // (when it derives from it) and `matches` accepts it.
    bool IsCurrent(const std::filesystem::path& file, bool fromRelief,
                   const std::function<bool()>& matches) const;
    // One line per file: "<relative path>: <what happened>".
    void Report(const std::filesystem::path& file, const std::string& what) const;

private:
    DemoOptions options_;
    std::unique_ptr<ReliefGrid> relief_;
};

// One function per data set of the tree.
void MakeGrids(DemoTree& tree);        // Grid/
void MakeDepthCodes(DemoTree& tree);   // Atlas/Depcodes.Dat
void MakeVectorTiles(DemoTree& tree);  // Atlas/Vector/
void MakeUnderseaFeatures(DemoTree& tree);  // Atlas/Features.Dat
void MakePointFiles(DemoTree& tree);   // Atlas/Islands.Dat, Atlas/Places.Dat
void MakeChartSheets(DemoTree& tree);  // Atlas/TORVA.Dat, Atlas/IBCM.Dat
void MakeCarterTables(DemoTree& tree); // Atlas/Carter.Idx, Atlas/Carter.Cor
void MakeSurveyBoxes(DemoTree& tree);  // Atlas/SrvArea.Dat, Atlas/Surveys.Dat
void MakeDocuments(DemoTree& tree);    // ASCIIDOC/*.TXT

}  // namespace torva::demo
