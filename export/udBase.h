#pragma once
// The dBase III table (".dbf") of a shapefile export: one numeric field "DEPTH" of
// five characters, one record per shape. The header is written with a record count
// of 0 and written again with the count when the table is closed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "export/uBinaryFile.h"

namespace torva {

// One 32-byte field descriptor. Only the numeric type "N" is supported: another
// type shows "Unsupported (by OKAL) dBase FieldType" and ends the program.
class tdBaseField {
public:
    tdBaseField(const std::string& Name, char FieldType);
    virtual ~tdBaseField();
    std::array<uint8_t, 32> Bytes{};
};

// The 32-byte table header and its one field.
class tdBaseHdr {
public:
    static constexpr uint16_t HeaderLength = 65;
    static constexpr uint16_t RecordLength = 6;
    // Year, month and day of the creation date; the default is today.
    tdBaseHdr();
    tdBaseHdr(int Year, int Month, int Day);
    virtual ~tdBaseHdr();

    void SetRecordCount(int32_t Count);

    std::array<uint8_t, 32> Bytes{};
    std::unique_ptr<tdBaseField> Field;
};

class tdBase : public tdBaseHdr {
public:
    // Opens the table under a temporary name; a name that cannot be created shows
    // " is an invalid filename" and the first write raises EInOutError.
    explicit tdBase(const std::string& FileName);
    ~tdBase() override;  // a table not closed is removed

    void WriteHeader();
    // Appends " " and the first five characters of Value in "%5d".
    void AddRecord(int16_t Value);
    // Writes the record count into the header and finishes the temporary file.
    void Finish();
    // Finish, then the file under its name.
    void Close();
    // Renames the finished file over its name.
    void Commit() { file_.Commit(); }

    int32_t RecordCount = 0;

private:
    tBinaryFile file_;
};

} // namespace torva
