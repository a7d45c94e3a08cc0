#include "export/uExportDrivers.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "core/uChart.h"
#include "core/uFileUtils.h"
#include "data/uPartFile.h"
#include "export/uDXFFile.h"
#include "export/uExportTempFolder.h"
#include "export/uSegmentConversion.h"
#include "export/uShapeFile.h"
#include "platform/Messages.h"

namespace torva {

namespace {

// Puts a value back when the scope ends, however it ends.
template <class T>
class tRestore {
public:
    tRestore(T& place, T value) : place_(place), old_(std::exchange(place, value)) {}
    ~tRestore() { place_ = old_; }
    tRestore(const tRestore&) = delete;
    tRestore& operator=(const tRestore&) = delete;

private:
    T& place_;
    T old_;
};

// The user's name, back in the road's settings at the end of the driver.
class tUserName {
public:
    explicit tUserName(tVectorExportRoad& road) : road_(road), name_(road.GetFileName()) {}
    ~tUserName() { road_.SetFileName(name_); }
    tUserName(const tUserName&) = delete;
    tUserName& operator=(const tUserName&) = delete;
    const std::string& Name() const { return name_; }

private:
    tVectorExportRoad& road_;
    std::string name_;
};

// The output name after the replace question and the check that it can be
// written; false when nothing is to be written.
bool Prepare(const std::string& user, const std::string& extension, std::string& output)
{
    output = MakeValidFileName(user, extension);
    if (output.empty()) {
        ShowMessage(user + " is an invalid filename");
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(output, ec) &&
        MessageDlg(output + " already exists. Do you want to replace it ?", TMsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mbYes)
        return false;
    return CheckCanCreate(output);
}

// Runs the road into the intermediate file; its name as the road read it back, or
// nothing when the road stopped.
std::optional<std::string> RunIntoIntermediate(tVectorExportRoad& road, const std::string& intermediate, bool ordered,
                                               bool contiguous)
{
    road.SetFileName(intermediate);
    if (!road.ExportArea(ordered, contiguous)) return std::nullopt;
    return road.GetFileName();
}

// The messages of a driver, shown when it ends (declared before its temporary
// folder, so after the folder is gone: no file of the export stays behind while a
// message waits for the user). A driver stopped by an error shows only the error.
class tNotes {
public:
    tNotes() = default;
    ~tNotes()
    {
        if (std::uncaught_exceptions() > exceptions_) return;
        for (const std::string& text : texts_) ShowMessage(text);
    }
    tNotes(const tNotes&) = delete;
    tNotes& operator=(const tNotes&) = delete;
    void Add(std::string text) { texts_.push_back(std::move(text)); }

private:
    std::vector<std::string> texts_;
    int exceptions_ = std::uncaught_exceptions();
};

// Converts a completed pass; false (nothing written) when the pass stopped. An
// area without data gives empty shapes and says so.
bool ConvertToShapeFile(const std::optional<std::string>& segments, const std::string& output, uint8_t type,
                        tNotes& notes)
{
    if (!segments) return false;
    const bool empty = SegmentFileEmpty(*segments);
    tShapeFile shapes(output, type);
    const tRestore<tShapeFile*> global(ShapeFileObj, &shapes);
    shapes.Write(*segments);
    shapes.Close();
    if (empty) notes.Add(EmptyExportText(output));
    return true;
}

// Every file of a shapefile set can be written (the set is replaced whole or not at
// all); the message names the first that cannot.
bool SetCanBeCreated(const std::string& output)
{
    for (const std::string& member : ShapeFileSetNames(output))
        if (!CheckCanCreate(member)) return false;
    return true;
}

} // namespace

std::string IntermediateName(const std::string& TempDirectory, const std::string& OutputName)
{
    const size_t slash = OutputName.find_last_of("\\/:");
    std::string file = slash == std::string::npos ? OutputName : OutputName.substr(slash + 1);
    const size_t dot = file.rfind('.');
    file = dot == std::string::npos ? file + "." : file.substr(0, dot + 1);
    return TempDirectory + file + "$$$";
}

std::string SoundingsName(const std::string& OutputName)
{
    const std::string stem = OutputName.size() >= 4 ? OutputName.substr(0, OutputName.size() - 4) : std::string();
    return stem + "Soundings.shp";
}

void ExportDXF(tVectorExportRoad& Road, bool Ordered, bool Contiguous)
{
    const tUserName user(Road);
    std::string output;
    if (!Prepare(user.Name(), "dxf", output)) return;
    tNotes notes;
    const tExportTempFolder temp;
    if (!temp.IsValid()) return;

    const std::optional<std::string> segments =
        RunIntoIntermediate(Road, IntermediateName(temp.Path(), output), Ordered, Contiguous);
    if (!segments) return;
    const bool empty = SegmentFileEmpty(*segments);
    tDXFFile dxf(output);
    const tRestore<tDXFFile*> global(DXFFileObj, &dxf);
    dxf.Closed = Road.Closed();
    dxf.Write(*segments);
    if (empty) notes.Add(EmptyExportText(dxf.FileName));
}

void ExportShapeFile(tVectorExportRoad& Road, bool Ordered, bool Contiguous)
{
    const tUserName user(Road);
    std::string output;
    if (!Prepare(user.Name(), "shp", output)) return;
    tChartObj& chart = *CurrentChart;
    const bool lines = chart.BathymetryDisplay || chart.CoastlineDisplay ||
                       ((chart.Trackline2.Visible || chart.Trackline3.Visible) && !chart.IsIBCM());
    if (!SetCanBeCreated(output) || (lines && chart.Trackline4.Visible && !SetCanBeCreated(SoundingsName(output))))
        return;
    tNotes notes;
    const tExportTempFolder temp;
    if (!temp.IsValid()) return;
    const std::string intermediate = IntermediateName(temp.Path(), output);
    if (!lines) {
        if (chart.Trackline4.Visible)
            ConvertToShapeFile(RunIntoIntermediate(Road, intermediate, Ordered, Contiguous), output,
                               tShapeFile::PointType, notes);
        return;
    }

    const bool soundings = chart.Trackline4.Visible != 0;
    {
        const tRestore<uint8_t> hidden(chart.Trackline4.Visible, 0);
        if (!ConvertToShapeFile(RunIntoIntermediate(Road, intermediate, Ordered, Contiguous), output,
                                tShapeFile::PolyLineType, notes))
            return;
    }
    if (!soundings) return;
    {
        // The soundings alone.
        const tRestore<uint8_t> bathymetry(chart.BathymetryDisplay, 0);
        const tRestore<uint8_t> coastline(chart.CoastlineDisplay, 0);
        const tRestore<uint8_t> tracks(chart.Trackline2.Visible, 0);
        const tRestore<uint8_t> boxes(chart.Trackline3.Visible, 0);
        if (!ConvertToShapeFile(RunIntoIntermediate(Road, intermediate, Ordered, Contiguous), SoundingsName(output),
                                tShapeFile::PointType, notes))
            return;
    }
    notes.Add("The Isolated Soundings have been saved in " + user.Name() + "Soundings.shp");
}

} // namespace torva
