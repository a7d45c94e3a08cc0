/*
 * Builds a dBase III table whose 65-byte header is the 32 table bytes, 32 field bytes and a
 * closing 0x0D. The constructor writes no header, so WriteHeader has to come before the first
 * AddRecord to take up the space ahead of the records. AddRecord counts what it appends, and
 * Finish puts that count into the header bytes and writes them over the start.
 */
#include "export/udBase.h"

#include <algorithm>

#include <QDate>
#include <cstdio>

#include "core/uDebug.h"
#include "platform/Messages.h"

namespace torva {

namespace {
constexpr size_t FieldNameLength = 11;
}

tdBaseField::tdBaseField(const std::string& Name, char FieldType)
{
    Trace("tdBaseField.Create");
    // At most ten characters are copied, so byte 10 stays zero and ends the name; "DEPTH" fills
    // bytes 0 to 4.
    for (size_t i = 0; i < Name.size() && i < FieldNameLength - 1; ++i) Bytes[i] = static_cast<uint8_t>(Name[i]);
    Bytes[11] = static_cast<uint8_t>(FieldType);
    if (FieldType != 'N') TerminateProgram("Unsupported (by OKAL) dBase FieldType");
    Bytes[16] = 5;  // field length
    Bytes[17] = 0;  // decimal count
}

tdBaseField::~tdBaseField()
{
    Trace("tdBaseField.Destroy");
}

tdBaseHdr::tdBaseHdr()
    : tdBaseHdr(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day())
{
}

tdBaseHdr::tdBaseHdr(int Year, int Month, int Day)
{
    Trace("tdBaseHdr.Create");
    Bytes[0] = 3;  // dBase III without memo
    // The year is stored as years since 1900, so 2024 becomes 124.
    Bytes[1] = static_cast<uint8_t>(Year - 1900);
    Bytes[2] = static_cast<uint8_t>(Month);
    Bytes[3] = static_cast<uint8_t>(Day);
    Bytes[8] = HeaderLength & 0xFF;
    Bytes[9] = HeaderLength >> 8;
    Bytes[10] = RecordLength & 0xFF;
    Bytes[11] = RecordLength >> 8;
    Field = std::make_unique<tdBaseField>("DEPTH", 'N');
}

tdBaseHdr::~tdBaseHdr()
{
    Trace("tdBaseHdr.Destroy");
}

void tdBaseHdr::SetRecordCount(int32_t Count)
{
    const auto v = static_cast<uint32_t>(Count);
    // The count goes into bytes 4 to 7, low byte first: 300 gives 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) Bytes[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

namespace {
// The year of today, after the table's trace (which comes before the header's own).
int TracedYear()
{
    Trace("tdBase.Create");
    return QDate::currentDate().year();
}
} // namespace

tdBase::tdBase(const std::string& FileName)
    : tdBaseHdr(TracedYear(), QDate::currentDate().month(), QDate::currentDate().day()), file_(FileName)
{
    if (!file_.IsOpen()) ShowMessage(FileName + " is an invalid filename");
}

tdBase::~tdBase()
{
    Trace("tdBase.Destroy");
}

void tdBase::WriteHeader()
{
    tBytes bytes(Bytes.begin(), Bytes.end());
    bytes.insert(bytes.end(), Field->Bytes.begin(), Field->Bytes.end());
    bytes.push_back(0x0D);
    file_.WriteAt(0, bytes);
}

void tdBase::AddRecord(int16_t Value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%5d", static_cast<int>(Value));
    // The leading blank is dBase's mark for a record that is not deleted; 42 gives that blank and
    // then "   42".
    tBytes record(6, ' ');
    std::copy(text, text + 5, record.begin() + 1);
    file_.Write(record);
    ++RecordCount;
}

void tdBase::Finish()
{
    SetRecordCount(RecordCount);
    WriteHeader();
    file_.Finish();
}

void tdBase::Close()
{
    Finish();
    file_.Commit();
}

} // namespace torva
