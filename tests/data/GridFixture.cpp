/*
 * Builds a synthetic global grid file through the netCDF C library, in the order that the
 * library's define mode asks for: dimensions, variables and attributes first, then the data. Each
 * library call's status passes through one check that throws, so a failure ends the write instead
 * of returning a path. The grid's size follows from the spacing and registration, and its values
 * come from callbacks on row and column or from a default formula.
 */
#include "GridFixture.h"

#include <netcdf.h>

#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

namespace torva::test {

namespace {

void Ok(int status)
{
    if (status != NC_NOERR)
        throw std::runtime_error(nc_strerror(status));
}

void PutText(int nc, int var, const char* name, const std::string& text)
{
    Ok(nc_put_att_text(nc, var, name, text.size(), text.data()));
}

} // namespace

// Row 91, column 5 gives -(1 + 5 + 361) = -367, the same as row 1. For columns 0 to 360 the lowest
// value is -32490, which still fits 16 bits.
int16_t RowColValue(int32_t r, int32_t k)
{
    return static_cast<int16_t>(-(1 + k + 361 * (r % 90)));
}

std::string FixtureDir()
{
    // One directory serves all calls in the process, so files written under the same name replace
    // each other.
    static QTemporaryDir dir;
    return dir.path().toStdString() + "/";
}

std::string WriteGrid(const std::string& path, const GridSpec& spec)
{
    // Adding 0.5 rounds, so a quotient just under a whole number isn't truncated. Spacing 0.5
    // gives p = 2: 721 x 361 points for gridline, 720 x 360 for pixel.
    const int32_t p = static_cast<int32_t>(1.0 / spec.SpacingDegrees + 0.5);
    const int32_t cols = 360 * p + (spec.Gridline ? 1 : 0);
    const int32_t rows = 180 * p + (spec.Gridline ? 1 : 0);
    // A set ZLength shortens only "z"; "dimension" still states the full grid.
    const size_t zLength = spec.ZLength ? spec.ZLength : static_cast<size_t>(cols) * rows;

    int nc = 0;
    Ok(nc_create(path.c_str(), NC_CLOBBER | spec.CreateMode, &nc));
    int side = 0, xysize = 0, other = 0;
    Ok(nc_def_dim(nc, "side", 2, &side));
    Ok(nc_def_dim(nc, "xysize", zLength, &xysize));
    if (spec.SpacingOnOtherDimension)
        Ok(nc_def_dim(nc, "other", 2, &other));
    int xr, yr, zr, sp, dm, z;
    Ok(nc_def_var(nc, "x_range", NC_DOUBLE, 1, &side, &xr));
    PutText(nc, xr, "units", "degrees");
    Ok(nc_def_var(nc, "y_range", NC_DOUBLE, 1, &side, &yr));
    PutText(nc, yr, "units", "degrees");
    Ok(nc_def_var(nc, "z_range", spec.ZRangeType, 1, &side, &zr));
    PutText(nc, zr, "units", "m");
    Ok(nc_def_var(nc, "spacing", NC_DOUBLE, 1, spec.SpacingOnOtherDimension ? &other : &side, &sp));
    Ok(nc_def_var(nc, "dimension", NC_INT, 1, &side, &dm));
    // Defined sixth, so its id is 5, the number PlainRead in GridLoadTest.cpp reads by. Keep the
    // order of definitions.
    Ok(nc_def_var(nc, "z", spec.ZType, 1, &xysize, &z));
    for (const auto& [name, mark] : spec.NoDataMarks)
        Ok(nc_put_att_double(nc, z, name.c_str(), spec.ZType, 1, &mark));
    for (const GridSpec::Attribute& att : spec.ZAttributes)
        Ok(nc_put_att_double(nc, z, att.Name.c_str(), att.Type ? att.Type : spec.ZType, att.Values.size(),
                             att.Values.data()));
    Ok(nc_put_att_double(nc, z, "scale_factor", spec.PackingType, 1, &spec.ScaleFactor));
    Ok(nc_put_att_double(nc, z, "add_offset", spec.PackingType, 1, &spec.AddOffset));
    if (spec.WithNodeOffset) {
        const int offset = spec.Gridline ? 0 : 1;
        Ok(nc_put_att_int(nc, z, "node_offset", NC_INT, 1, &offset));
    }
    if (spec.WithGlobalAttributes) {
        PutText(nc, NC_GLOBAL, "title", "Test grid");
        PutText(nc, NC_GLOBAL, "source", "Made by the tests");
    }
    Ok(nc_enddef(nc));

    const double xRange[2] = {spec.West, spec.East}, yRange[2] = {-90, 90};
    const double zRange[2] = {spec.ZMin, spec.ZMax};
    const double spacing[2] = {spec.SpacingDegrees, spec.SpacingDegrees};
    const int dimension[2] = {cols, rows};
    Ok(nc_put_var_double(nc, xr, xRange));
    Ok(nc_put_var_double(nc, yr, yRange));
    Ok(nc_put_var_double(nc, zr, zRange));
    Ok(nc_put_var_double(nc, sp, spacing));
    Ok(nc_put_var_int(nc, dm, dimension));

    auto value = spec.Value ? spec.Value : RowColValue;
    std::vector<double> values(zLength);
    for (size_t i = 0; i < zLength; ++i) {
        const auto r = static_cast<int32_t>(i / cols), k = static_cast<int32_t>(i % cols);
        values[i] = spec.Stored ? spec.Stored(r, k) : value(r, k);
    }
    // The library doesn't convert numbers to text, so an NC_CHAR "z" gets no values.
    if (spec.ZType != NC_CHAR && !spec.Unwritten) {
        Ok(nc_put_var_double(nc, z, values.data()));
    } else if (spec.ZType != NC_CHAR) {
        // Each run of written points in one call.
        for (size_t i = 0; i < zLength;) {
            const auto unwritten = [&](size_t at) {
                return spec.Unwritten(static_cast<int32_t>(at / cols), static_cast<int32_t>(at % cols));
            };
            size_t end = i;
            // The point at i matches itself, so end passes i and the outer loop advances.
            while (end < zLength && unwritten(end) == unwritten(i))
                ++end;
            if (!unwritten(i)) {
                const size_t count = end - i;
                Ok(nc_put_vara_double(nc, z, &i, &count, values.data() + i));
            }
            i = end;
        }
    }
    // Checked too, since buffered data may only reach the file here.
    Ok(nc_close(nc));
    return path;
}

} // namespace torva::test
