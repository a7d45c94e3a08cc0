#include "export/uExportRoad.h"

#include <QCoreApplication>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "core/uFileUtils.h"
#include "core/uRegistry.h"
#include "data/uGridExport.h"
#include "data/uVector.h"
#include "data/uVectorScale.h"
#include "export/uExportTextFiles.h"
#include "export/uExportFile.h"
#include "export/uJoin.h"
#include "export/uSegmentConversion.h"
#include "export/uSegmentFormat.h"
#include "export/uExportTempFolder.h"
#include "platform/Cursors.h"
#include "platform/Messages.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"

namespace torva {

namespace {

constexpr int SpecialSets = 3;

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

const tLineObj& SpecialLayer(const tChartObj& chart, int s)
{
    return s == 1 ? chart.Trackline2 : s == 2 ? chart.Trackline3 : chart.Trackline4;
}

bool SpecialVisible(const tChartObj& chart, int s)
{
    return !chart.IsIBCM() && SpecialLayer(chart, s).Visible != 0;
}

// One temporary file of an ordered export: depth-code entry Entry (Set 0) or
// special set Set.
struct tTempFile {
    int Index = 0;  // entry of ExportTextFiles
    int Entry = 0;
    int Set = 0;
    int Code = 0;
    std::string Name;
};

// The files of one run: the temporary files it made and the coastline entry's
// flag. Whatever way the run ends, the open writers are dropped (an unfinished file
// is removed), the temporary files go with the run's temporary folder and the
// coastline entry is left as the road leaves it.
class tExportRun {
public:
    explicit tExportRun(bool contourCoast) : contourCoast_(contourCoast) {}
    ~tExportRun()
    {
        ResetExportTextFiles();
        if (!contourCoast_ && CurrentChart != nullptr) CurrentChart->Depths->Items[0].Enabled = 0;
    }
    tExportRun(const tExportRun&) = delete;
    tExportRun& operator=(const tExportRun&) = delete;

    std::vector<tTempFile> Temps;

private:
    bool contourCoast_;
};

// Opens entry Index of ExportTextFiles on Name; false after the message when the
// file cannot be created.
bool OpenTextFile(int Index, const std::string& Name)
{
    tExportTextFile& file = ExportTextFiles[static_cast<size_t>(Index)];
    file.Name = Name;
    file.Writer = std::make_unique<tTextWriter>(Name, tTextWriter::tMode::Create);
    if (file.Writer->IsOpen()) return true;
    file.Writer.reset();
    ShowMessage(Name + " is an invalid filename");
    return false;
}

// The temporary files of an ordered export; false when one cannot be created.
bool OpenTempFiles(tExportRun& run, const std::string& tempDir)
{
    const tChartObj& chart = *CurrentChart;
    const tVectorDepthObj& depths = *chart.Depths;
    const int count = depths.Count();
    if (chart.BathymetryDisplay || chart.CoastlineDisplay)
        for (int k = 0; k <= count; ++k) {
            const tDepthObj& entry = depths.Items[static_cast<size_t>(k)];
            if (!entry.IsDisplayed()) continue;
            run.Temps.push_back({k, k, 0, entry.Code, tempDir + "TORVA" + std::to_string(entry.Code) + ".$$$"});
            if (!OpenTextFile(k, run.Temps.back().Name)) return false;
        }
    for (int s = 1; s <= SpecialSets; ++s) {
        if (!SpecialVisible(chart, s)) continue;
        std::string name = tempDir + "TORVA" + std::to_string(s) + ".$$$";
        // A depth code of 1, 2 or 3 metres has that name already: the set takes the
        // name of its own code instead, so the two files stay apart.
        for (const tTempFile& file : run.Temps)
            if (file.Name == name) name = tempDir + "TORVA" + std::to_string(tSpecialSetSeen::First + s - 1) + ".$$$";
        run.Temps.push_back({count + s, 0, s, tSpecialSetSeen::First + s - 1, name});
        if (!OpenTextFile(count + s, name)) return false;
    }
    return true;
}

// One tile pass over the area's tiles, column by column, south to north; false
// when the export stopped (after its message).
bool TilePass(const tTileRange& tiles, const std::string& directory, bool special, bool ordered, bool allCodes,
              bool withCoastline)
{
    tPlotVectorFile& reader = *PlotVectorObj;
    const std::string notFound = special ? "Vetor Data file not found : " : "Vector Data file not found : ";
    for (int32_t lon = tiles.LonLo; lon <= tiles.LonHi; ++lon)
        for (int32_t lat = tiles.LatLo; lat <= tiles.LatHi; ++lat) {
            if (!reader.OpenTile(tPlotVectorFile::TilePath(directory, lon, lat), lon, special, notFound)) continue;
            const tTileCloser close(reader);
            if (!ExportFile(reader, ordered, allCodes, withCoastline)) return false;
        }
    return true;
}

bool RunTilePasses(bool ordered, bool contourCoast)
{
    const tChartObj& chart = *CurrentChart;
    const tAreaDefObj& area = *chart.Area;
    const tTileRange tiles = VectorTileRange(area.GetSouth(), area.GetWest(), area.GetNorth(), area.GetEast());
    IMenuItems& menu = MenuItems();

    if (chart.BathymetryDisplay || (chart.CoastlineDisplay && contourCoast))
        if (!TilePass(tiles, menu.Checked("IBCMMap") ? RegObj->IBCMDirectory : RegObj->BathymetryDirectory, false,
                      ordered, contourCoast, chart.CoastlineDisplay && contourCoast))
            return false;
    if (chart.CoastlineDisplay && !contourCoast) {
        const size_t slot = static_cast<size_t>(CoastlineScale(area.LatSpan(), area.LonSpan())) + 1;
        if (!TilePass(tiles, RegObj->WVSDirectory[slot], false, ordered, false, true)) return false;
        if (!TilePass(tiles, RegObj->SCARDirectory[slot], false, ordered, true, true)) return false;
    }
    bool specials = false;
    for (int s = 1; s <= SpecialSets; ++s)
        specials = specials || (SpecialVisible(chart, s) && SpecialSetSeen[tSpecialSetSeen::First + s - 1] != 0);
    if (specials)
        return TilePass(tiles,
                        chart.UseTORVATracklines ? RegObj->TORVATracklineDirectory : RegObj->GeodasTracklineDirectory,
                        true, ordered, false, false);
    return true;
}

void CommitTemps(const tExportRun& run)
{
    for (const tTempFile& file : run.Temps) {
        tExportTextFile& entry = ExportTextFiles[static_cast<size_t>(file.Index)];
        entry.Writer->Commit();
        entry.Writer.reset();
    }
}

// Ordered, not contiguous: the temporary files one after the other.
bool CopyInOrder(const tExportRun& run, const std::string& output)
{
    tTextWriter out(output, tTextWriter::tMode::Create);
    if (!out.IsOpen()) {
        ShowMessage("Cannot create " + output);
        return false;
    }
    for (const tTempFile& file : run.Temps) {
        tTextReader in(file.Name);
        while (!in.Eof()) out.WriteLine(in.ReadLine());
        in.Close();
        ProcessMessages();
    }
    out.Commit();
    return true;
}

// Ordered and contiguous: each depth code joined, the special sets appended as they
// are, all into a part file that replaces the output when complete (an empty file
// when the area holds nothing).
bool JoinInOrder(const tExportRun& run, const std::string& output)
{
    const HourGlass hourglass;
    ProcessMessages();
    tPartFile part(output);
    for (const tTempFile& file : run.Temps) {
        const bool done = file.Set == 0 ? JoinSegments(file.Name, part.Path()) : AppendSegmentFile(file.Name, part.Path());
        if (!done) return false;
        ProcessMessages();
    }
    if (!Exists(part.Path())) {
        tTextWriter empty(part.Path(), tTextWriter::tMode::Append);
        empty.Commit();
    }
    part.Commit();
    return true;
}

const char* const DefaultExtensions[3] = {"asc", "dxf", "shp"};

std::string OutputName(tExport& settings)
{
    return MakeValidFileName(settings.GetFileName(), DefaultExtensions[settings.VectorFormat % 3]);
}

} // namespace

bool ExportArea(bool Ordered, bool Contiguous)
{
    tExport& settings = *ExportObj;
    const std::string user = settings.GetFileName();
    const std::string output = OutputName(settings);
    if (output.empty()) {
        ShowMessage(user + " is an invalid filename");
        return false;
    }
    if (Exists(output) && MessageDlg(output + ReplaceQuestion, TMsgDlgType::mtConfirmation, mbYes | mbNo) != mbYes)
        return false;
    if (!CheckCanCreate(output)) return false;

    // The run's temporary files go with their folder, after the run has dropped
    // its writers.
    std::unique_ptr<tExportTempFolder> temp;
    if (Ordered) {
        temp = std::make_unique<tExportTempFolder>();
        if (!temp->IsValid()) return false;
    }
    tChartObj& chart = *CurrentChart;
    const bool contourCoast = MenuItems().Checked("NotWVSRes1");
    tExportRun run(contourCoast);
    if (chart.CoastlineDisplay && !contourCoast) chart.Depths->Items[0].Enabled = 1;

    if (!Ordered) {
        if (!OpenTextFile(0, output)) return false;
        if (!RunTilePasses(false, contourCoast)) return false;
        ExportTextFiles[0].Writer->Commit();
        return true;
    }

    if (!OpenTempFiles(run, temp->Path())) return false;
    if (!RunTilePasses(true, contourCoast)) return false;
    CommitTemps(run);
    return Contiguous ? JoinInOrder(run, output) : CopyInOrder(run, output);
}

std::string tExportObjRoad::GetFileName()
{
    return ExportObj->GetFileName();
}

void tExportObjRoad::SetFileName(const std::string& Name)
{
    ExportObj->SetFileName(Name);
}

bool tExportObjRoad::Closed()
{
    return ExportObj->Closed;
}

bool tExportObjRoad::ExportArea(bool Ordered, bool Contiguous)
{
    return torva::ExportArea(Ordered, Contiguous);
}

void ExportVectorData()
{
    if (ExportObj == nullptr) throw ERunError("No export settings");
    struct tReader {
        tReader() { PlotVectorObj = new tPlotVectorClass; }
        ~tReader()
        {
            delete PlotVectorObj;
            PlotVectorObj = nullptr;
        }
    } reader;
    const bool ordered = ExportObj->Ordered;
    const bool contiguous = ExportObj->Contiguous;
    tExportObjRoad road;
    switch (ExportObj->VectorFormat) {
    case 0:
        if (ExportArea(ordered, contiguous) && SegmentFileEmpty(OutputName(*ExportObj)))
            ShowMessage(EmptyExportText(OutputName(*ExportObj)));
        break;
    case 1: ExportDXF(road, ordered, contiguous); break;
    case 2: ExportShapeFile(road, ordered, contiguous); break;
    default: break;
    }
    ProcessMessages();
}

} // namespace torva
