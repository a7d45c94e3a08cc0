// The grid export as a netCDF file in the layout of the global grid files, holding
// the current chart area.
#include <QCoreApplication>

#include <algorithm>

#include "data/uGridExport.h"
#include "platform/FileErrors.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"

namespace torva {

namespace {

// A netCDF file opened for writing, closed when it goes out of scope unclosed.
class tWritableNc {
public:
    explicit tWritableNc(const std::string& Path) : id_(NcOpen(Path, NC_WRITE)) {}
    ~tWritableNc()
    {
        if (open_)
            nc_close(id_);
    }
    tWritableNc(const tWritableNc&) = delete;
    tWritableNc& operator=(const tWritableNc&) = delete;

    int32_t Id() const { return id_; }
    void Close()
    {
        open_ = false;
        NcClose(id_);
    }

private:
    int32_t id_;
    bool open_ = true;
};

// Runs Fn, calls that write the output file: a failure there (a full disk, a file too
// large) names the target and the system's reason.
template <typename Fn>
void Writing(const std::string& Target, Fn&& fn)
{
    try {
        fn();
    } catch (const EnetCDFError&) {
        RaiseWriteError(Target, nc_strerror(NcStatus));
    }
}

struct tExportVars {
    int32_t XRange = 0, YRange = 0, ZRange = 0, Spacing = 0, Dimension = 0, Z = 0;
};

tExportVars DefineLayout(const tNetCDFObj& Self, tCDF& Out, tGridExportSource& Source)
{
    const int32_t nc = Out.NcId;
    int32_t side = 0, xysize = 0;
    NcDefDim(nc, "side", 2, side);
    NcDefDim(nc, "xysize", static_cast<size_t>(Source.Cols()) * static_cast<size_t>(Source.Rows()), xysize);

    std::string title, source;
    ExportTitleAndSource(Self, *Self.CDF, title, source);
    NcPutAttText(nc, NC_GLOBAL, "title", title);
    NcPutAttText(nc, NC_GLOBAL, "source", source);

    tExportVars v;
    const int sideDim[1] = {side};
    const int zDim[1] = {xysize};
    NcDefVar(nc, "x_range", NC_DOUBLE, 1, sideDim, v.XRange);
    NcPutAttText(nc, v.XRange, "units", "degrees");
    NcDefVar(nc, "y_range", NC_DOUBLE, 1, sideDim, v.YRange);
    NcPutAttText(nc, v.YRange, "units", "degrees");
    NcDefVar(nc, "z_range", NC_SHORT, 1, sideDim, v.ZRange);
    NcPutAttText(nc, v.ZRange, "units", "m");
    NcDefVar(nc, "spacing", NC_DOUBLE, 1, sideDim, v.Spacing);
    NcDefVar(nc, "dimension", NC_INT, 1, sideDim, v.Dimension);
    NcDefVar(nc, "z", NC_SHORT, 1, zDim, v.Z);
    const double scale = 1.0, offset = 0.0;
    NcPutAttDouble(nc, v.Z, "scale_factor", NC_DOUBLE, 1, &scale);
    NcPutAttDouble(nc, v.Z, "add_offset", NC_DOUBLE, 1, &offset);
    const long nodeOffset = Self.GridlineRegistered ? 0 : 1;
    NcPutAttLong(nc, v.Z, "node_offset", NC_INT, 1, &nodeOffset);
    // Nodes without a depth are written as the grid's no-data value: other readers
    // take them as no data only when it is the variable's fill value.
    const long fill = GridNoData;
    NcPutAttLong(nc, v.Z, "_FillValue", NC_SHORT, 1, &fill);
    return v;
}

// The extremes of the values written; 0 and 0 when every one is no data.
class tValueRange {
public:
    void Add(int16_t value)
    {
        if (value == GridNoData)
            return;
        lowest_ = any_ ? std::min(lowest_, value) : value;
        highest_ = any_ ? std::max(highest_, value) : value;
        any_ = true;
    }
    int16_t Lowest() const { return lowest_; }
    int16_t Highest() const { return highest_; }

private:
    bool any_ = false;
    int16_t lowest_ = 0, highest_ = 0;
};

void PutPair(int32_t nc, int32_t var, double first, double second)
{
    const size_t i0 = 0, i1 = 1;
    NcPutVar1Double(nc, var, &i0, first);
    NcPutVar1Double(nc, var, &i1, second);
}

void WriteValues(int32_t nc, const tExportVars& v, tGridExportSource& Source, const std::string& Target)
{
    const double p = Source.PointsPerDegree();
    Writing(Target, [&] {
        PutPair(nc, v.XRange, Source.West(), Source.East());
        PutPair(nc, v.YRange, Source.South(), Source.North());
        PutPair(nc, v.Spacing, 1 / p, 1 / p);
        const size_t i0 = 0, i1 = 1;
        NcPutVar1Long(nc, v.Dimension, &i0, Source.Cols());
        NcPutVar1Long(nc, v.Dimension, &i1, Source.Rows());
    });

    // North to south, each row west to east.
    const int32_t n = Source.Cols();
    size_t index = 0;
    tValueRange range;
    for (int32_t r = Source.FirstRow(); r <= Source.LastRow(); ++r) {
        Source.SetUpRow(r);
        Writing(Target, [&] {
            for (int32_t k = 0; k < n; ++k, ++index) {
                const int16_t value = Source.Value(k);
                NcPutVar1Short(nc, v.Z, &index, value);
                range.Add(value);
            }
        });
    }

    // The smallest and largest value written, no-data cells left out.
    Writing(Target, [&] {
        const size_t i0 = 0, i1 = 1;
        NcPutVar1Short(nc, v.ZRange, &i0, range.Lowest());
        NcPutVar1Short(nc, v.ZRange, &i1, range.Highest());
    });
}

} // namespace

void tNetCDFObj::ExportNetCDF()
{
    const std::optional<std::string> name = GridExportTarget("nc");
    if (!name)
        return;
    if (name->empty()) {
        ShowMessage(*name + " is an invalid filename");
        return;
    }
    if (!CheckCanCreate(*name))
        return;
    tPartFile part(*name);
    std::unique_ptr<tCDF> out;
    Writing(*name, [&] { out = std::make_unique<tCDF>(part.Path(), true); });
    MenuItems().SetChecked("GriddedMin1Res", true);
    std::unique_ptr<tGridExportSource> source = tGridExportSource::Open(*this);
    if (!source)
        return;

    tExportVars vars;
    Writing(*name, [&] {
        vars = DefineLayout(*this, *out, *source);
        // Closing ends define mode; the values go into the file opened again.
        out->Close();
    });
    std::unique_ptr<tWritableNc> file;
    Writing(*name, [&] { file = std::make_unique<tWritableNc>(part.Path()); });
    WriteValues(file->Id(), vars, *source, *name);
    Writing(*name, [&] { file->Close(); });
    part.Commit();
    QCoreApplication::processEvents();
}

} // namespace torva
