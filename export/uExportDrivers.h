#pragma once
// The DXF and shapefile exports: the vector export road writes the area's segments
// into an intermediate ".$$$" file in a temporary folder of the export's own, and
// the format's writer converts it when the road completed. The user's output is
// checked before the road runs and replaced only when the conversion is complete. The shapefile export puts the isolated soundings into a second
// shapefile of points when lines are exported as well.
#include <string>

namespace torva {

// What the drivers need of the export road and its settings (the export dialog's
// tExport and tPlotVectorFile.ExportArea); the export command installs the real one.
class tVectorExportRoad {
public:
    virtual ~tVectorExportRoad() = default;
    // The user's vector file name (tExport.GetFileName) and its setter.
    virtual std::string GetFileName() = 0;
    virtual void SetFileName(const std::string& Name) = 0;
    // tExport.Closed.
    virtual bool Closed() = 0;
    // The vector export into the file named by GetFileName; false when it stopped.
    virtual bool ExportArea(bool Ordered, bool Contiguous) = 0;
};

// The intermediate name: TempDirectory + the output's file name without its
// extension but with its dot + "$$$" ("bay.shp" gives "bay.$$$").
std::string IntermediateName(const std::string& TempDirectory, const std::string& OutputName);
// The soundings shapefile: the output name less its last four characters +
// "Soundings.shp".
std::string SoundingsName(const std::string& OutputName);

void ExportDXF(tVectorExportRoad& Road, bool Ordered, bool Contiguous);
void ExportShapeFile(tVectorExportRoad& Road, bool Ordered, bool Contiguous);

} // namespace torva
