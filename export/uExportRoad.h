#pragma once
// The vector export road: which tiles of the current area are read in which passes,
// where their segments go (the output, or one temporary file per depth code and per
// special set of the trackline tiles) and how ordered output is finished (copied in
// depth-table order, or joined into continuous lines).
#include <string>

#include "export/uExportDrivers.h"

namespace torva {

// The question asked before an existing output is replaced.
inline constexpr const char* ReplaceQuestion = " already exists. Do you want to replace it ?";

// The vector export into the file named by ExportObj (GetFileName with the default
// extension of its VectorFormat). An existing file is replaced only after the user
// agrees and only once the new output is complete; a target that cannot be written
// shows "Cannot create <file>: <reason>" before any tile is read. Temporary files
// live in a folder of the run's own, removed at the end however the export ends.
// True when the output is complete (an area without data gives an empty file);
// false when the export stopped (after its message, the old output untouched).
bool ExportArea(bool Ordered, bool Contiguous);

// The driver's view of ExportObj and ExportArea.
class tExportObjRoad : public tVectorExportRoad {
public:
    std::string GetFileName() override;
    void SetFileName(const std::string& Name) override;
    bool Closed() override;
    bool ExportArea(bool Ordered, bool Contiguous) override;
};

// The vector export of the export command: PlotVectorObj for its duration and the
// driver of ExportObj->VectorFormat (0 ASCII, 1 DXF, 2 shapefile) with Ordered and
// Contiguous of ExportObj.
void ExportVectorData();

} // namespace torva
