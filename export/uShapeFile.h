#pragma once
// The shapefile writer: converts a segment file of the vector export into an ESRI
// shapefile triple, ".shp" with its index ".shx" and the table ".dbf", of Point (1)
// or PolyLine (3) shapes; each shape's DEPTH is its segment's code.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "export/uBinaryFile.h"
#include "export/uSegmentConversion.h"

namespace torva {

class tdBase;

// Big-endian fields of the headers and records: the value with its bytes reversed.
int32_t SwapEndian(int32_t Value);

// The three files of the set named by FileName: ".shp", ".shx" and ".dbf" (its
// extension replaced).
std::array<std::string, 3> ShapeFileSetNames(const std::string& FileName);

// The 100-byte main header of the ".shp" or ".shx" and its file.
class tShapeFileHdr {
public:
    // A file that cannot be created shows " is an invalid filename"; the first write
    // then raises EInOutError.
    explicit tShapeFileHdr(const std::string& FileName);
    virtual ~tShapeFileHdr();

    void PutBigEndianInt(uint8_t Offset, int32_t Value);
    void PutInt(uint8_t Offset, int32_t Value);
    void PutDouble(uint8_t Offset, double Value);
    void WriteHeader();

    tBytes Bytes;
    tBinaryFile File;
};

class tShapeFile {
public:
    static constexpr uint8_t PointType = 1;
    static constexpr uint8_t PolyLineType = 3;

    // Creates the three files of the name's base (".shp" replaced) under temporary
    // names with their headers; an existing set stays until Close. A type other than
    // 1 or 3 raises ERunError "Unknown ShapeFile Type : %d".
    tShapeFile(const std::string& FileName, uint8_t ShapeType);
    // Without Close the three files are removed: a failed conversion leaves nothing.
    virtual ~tShapeFile();
    tShapeFile(const tShapeFile&) = delete;
    tShapeFile& operator=(const tShapeFile&) = delete;

    // Converts the whole segment file (none or an empty one gives no shapes) and
    // deletes it.
    void Write(const std::string& SegmentFileName);
    // Puts the file lengths and the box around the shapes written (with none, the
    // chart area: HeaderBox) into the headers, finishes the three files, then
    // renames all three over the set's names.
    void Close();

    int32_t RecordNumber = 0;
    int32_t Offset = 50;  // the next record's position in 16-bit words
    std::string FileName;
    uint8_t ShapeType = 0;

private:
    void AddRecord(int16_t Code, const tBytes& Content);

    std::unique_ptr<tShapeFileHdr> shp_;
    std::unique_ptr<tShapeFileHdr> shx_;
    std::unique_ptr<tdBase> dbf_;
    tBoundingBox box_;
};

extern tShapeFile* ShapeFileObj;

} // namespace torva
