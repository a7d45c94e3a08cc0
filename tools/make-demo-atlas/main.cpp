// make-demo-atlas: writes the demo data tree beside the atlas program.
//   make-demo-atlas [--spacing 5m|1m|30s]... [--source FILE] [--force] PROGRAM_DIRECTORY
// Files that are already current are left alone; every file is written atomically.
#include "DemoTree.h"
#include "Interrupt.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using torva::demo::DemoOptions;

// Turns the command line into a DemoOptions and hands it to one DemoTree, which is then passed to
// each generator in turn. Parsing finishes before the tree is created, so a mistyped option ends
// the run before any generator starts. The exit status tells which stage ended the run: 2 for a
// usage error, 1 for an exception while the tree is being made, 0 for success or help.
constexpr std::string_view kUsage =
    "usage: make-demo-atlas [options] PROGRAM_DIRECTORY\n"
    "Writes the demo data tree (Grid/, Atlas/, ASCIIDOC/) into PROGRAM_DIRECTORY.\n"
    "  --spacing 1m|30s  also write the relief grid resampled to one minute (Grid/TORVA_08_1m.nc)\n"
    "                    or 30 seconds (Grid/TORVA_08_30s.nc), for benchmarks; may be repeated.\n"
    "                    5m names the demo grid (Grid/TORVA_08.nc), which is always written.\n"
    "  --source FILE     the ETOPO5 relief to convert (default /usr/share/ferret-vis/data/etopo5.cdf,\n"
    "                    Debian package ferret-datasets)\n"
    "  --force           rewrite files even when they are current\n"
    "  --help            show this text\n";

// Points per degree of a spacing text, 0 when it is not one the tool writes.
int PointsPerDegree(std::string_view spacing)
{
    // A degree has 60 minutes or 3600 seconds, so 5m gives 60 / 5 = 12 and 30s gives 3600 / 30 =
    // 120. The match is exact: "60s" yields 0.
    if (spacing == "5m")
        return 12;
    if (spacing == "1m")
        return 60;
    if (spacing == "30s")
        return 120;
    return 0;
}

// Not derived from std::exception, so only the first handler in main catches it; thrown after
// parsing, it would pass the second one by.
struct UsageError {
    std::string text;
};

DemoOptions ParseArguments(int argc, char** argv, bool& helpOnly)
{
    DemoOptions options;
    bool haveDirectory = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Steps i onto the value so that the loop does not meet it again as an argument. Whatever
        // follows is taken, even with a leading dash: "--source --force" names a file "--force".
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc)
                throw UsageError{std::string(arg) + " needs a value"};
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            helpOnly = true;
        } else if (arg == "--spacing") {
            const std::string_view spacing = value();
            const int p = PointsPerDegree(spacing);
            if (p == 0)
                throw UsageError{"unknown spacing \"" + std::string(spacing) + "\" (use 5m, 1m or 30s)"};
            options.extraPointsPerDegree.push_back(p);
        } else if (arg == "--source") {
            options.reliefSource = std::string(value());
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg.starts_with("-") && arg != "-") {
            throw UsageError{"unknown option " + std::string(arg)};
        } else if (haveDirectory) {
            throw UsageError{"only one program directory may be given"};
        } else {
            // A lone "-" also arrives here, since the option test above lets it through.
            options.programDirectory = std::string(arg);
            haveDirectory = true;
        }
    }
    // Help needs no directory, but parsing still runs to the end, so "--help --bogus" is a usage
    // error.
    if (!haveDirectory && !helpOnly)
        throw UsageError{"no program directory given"};
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    bool helpOnly = false;
    DemoOptions options;
    try {
        options = ParseArguments(argc, argv, helpOnly);
    } catch (const UsageError& error) {
        std::cerr << "make-demo-atlas: " << error.text << '\n' << kUsage;
        return 2;
    }
    if (helpOnly) {
        std::cout << kUsage;
        return 0;
    }
    torva::demo::InstallInterruptHandlers();
    try {
        // The options are moved from here, so nothing below may read them.
        torva::demo::DemoTree tree(std::move(options));
        // The data sets of the tree, each in a source of its own.
        torva::demo::MakeGrids(tree);
        torva::demo::MakeDepthCodes(tree);
        torva::demo::MakeVectorTiles(tree);
        torva::demo::MakeUnderseaFeatures(tree);
        torva::demo::MakePointFiles(tree);
        torva::demo::MakeChartSheets(tree);
        torva::demo::MakeCarterTables(tree);
        torva::demo::MakeSurveyBoxes(tree);
        torva::demo::MakeDocuments(tree);
    } catch (const std::exception& error) {
        // The first generator that throws ends the run; those after it are not called.
        std::cerr << "make-demo-atlas: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
