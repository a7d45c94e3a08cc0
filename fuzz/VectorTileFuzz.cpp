// libFuzzer target: arbitrary bytes opened as a vector tile and read the way the
// plotter, the contour query and the export read one: header, cell grid, every
// group's directory and every record of every cell.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "data/uVector.h"
#include "platform/Messages.h"

namespace {

void ReadWholeTile(torva::tPlotVectorFile& reader)
{
    reader.ReadHeader();
    reader.SetCellRange(-90, -180, 90, 180 + 360);
    reader.LatCellLo = reader.LonCellLo = 0;
    reader.LatCellHi = reader.LatCells - 1;
    reader.LonCellHi = reader.LonCells - 1;
    reader.MakeCellGrid();
    std::set<int32_t> walked;  // a list shared by many cells is walked once
    for (int32_t g = 0; g < reader.GroupCount; ++g) {
        reader.ReadCellDirectory(g);
        for (int32_t column = 0; column < torva::VecLayout::MaxCells; ++column)
            for (int32_t row = 0; row < torva::VecLayout::MaxCells; ++row) {
                if (!walked.insert(reader.CellOffsets[column][row]).second) continue;
                if (!reader.SeekCell(column, row)) continue;
                uint16_t count = 0;
                double lat = 0, lon = 0, sum = 0;
                while (reader.ReadRecordHeader(count))
                    for (uint16_t k = 0; k < count; ++k) {
                        reader.ReadPoint(column, row, lat, lon);
                        sum += lat + lon;
                    }
                (void)sum;
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::SetMessageSink([](const torva::MessageRequest&) { return torva::mbOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    torva::tPlotVectorClass reader;
    auto stream = std::make_unique<torva::tVectorStream>(std::vector<uint8_t>(data, data + size));
    if (!reader.UseTile(std::move(stream), "fuzz.VEC", 0, false)) return 0;
    // A tile that passed the check must read without any error.
    ReadWholeTile(reader);
    return 0;
}
