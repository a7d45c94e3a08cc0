/*
 * Looks up the text of an error number in a table fixed at compile time. ErrorText halves the
 * sorted table until it meets the code, and makes up a text when the code is absent. The order it
 * depends on is proved by SortedByCode in a static_assert, so a misplaced entry stops the build.
 */
#include "data/uErrorText.h"

#include <array>

namespace torva {
namespace {

struct tErrorEntry {
    int32_t Code;
    // Points at a string literal, so the table owns no memory; ErrorText returns a copy.
    const char* Text;
};

// Sorted by code: the lookup is a binary search.
constexpr std::array<tErrorEntry, 108> ErrorTable = {{
    {1, "Invalid DOS function number"},
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {7, "Memory control blocks destroyed"},
    {8, "Insufficient DOS memory"},
    {9, "Invalid memory block address"},
    {10, "Invalid DOS environment"},
    {11, "Invalid format (DOS)"},
    {12, "Invalid file access code"},
    {13, "Invalid data (DOS)"},
    {15, "Invalid drive number"},
    {16, "Cannot remove current directory"},
    {17, "Cannot rename across drives"},
    {18, "No more files"},
    {19, "Disk write-protected"},
    {20, "Unknown unit (DOS)"},
    {21, "Drive not ready"},
    {22, "Unknown DOS command"},
    {23, "CRC error"},
    {24, "Bad request structure length"},
    {25, "Seek error"},
    {26, "Unknown media type"},
    {27, "Disk sector not found"},
    {28, "Out of paper"},
    {29, "Write fault"},
    {30, "Read fault"},
    {31, "General failure"},
    {32, "File sharing violation"},
    {33, "File lock violation"},
    {34, "Invalid disk change"},
    {35, "File control block unavailable"},
    {36, "Sharing buffer overflow"},
    {37, "Code page mismatch"},
    {38, "Error handling EOF"},
    {39, "Handle disk full"},
    {50, "Network request not supported"},
    {51, "Remote computer not listening"},
    {52, "Duplicate name on network"},
    {53, "Network name not found"},
    {54, "Network busy"},
    {55, "Network device no longer exists"},
    {56, "NetBIOS command limit exceeded"},
    {57, "Network adaptor error"},
    {58, "Incorrect network response"},
    {59, "Unexpected network error"},
    {60, "Incompatible remote adaptor"},
    {61, "Print queue full"},
    {62, "Not enough space for print file"},
    {63, "Print file deleted"},
    {64, "Network name deleted"},
    {65, "Access denied"},
    {66, "Network device type incorrect"},
    {67, "Network name not found"},
    {68, "Network name limit exceeded"},
    {69, "NetBIOS session limit exceeded"},
    {70, "Temporarily paused"},
    {71, "Network request not accepted"},
    {72, "Print/disk redirection paused"},
    {80, "File already exists"},
    {82, "Cannot make directory entry"},
    {83, "Fail on interrupt 24"},
    {84, "Too many redirections"},
    {85, "Duplicate redirection"},
    {86, "Invalid password"},
    {87, "Invalid parameter"},
    {88, "Network data fault"},
    {100, "Disk read error"},
    {101, "Disk write error"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid numeric format"},
    {150, "Disk is write protected"},
    {151, "Unknown unit"},
    {152, "Drive not ready"},
    {153, "Unknown DOS command"},
    {154, "CRC error in data"},
    {155, "Bad drive request struct length"},
    {156, "Disk seek error"},
    {157, "Unknown media type"},
    {158, "Sector not found"},
    {159, "Printer out of paper"},
    {160, "Device write fault"},
    {161, "Device read fault"},
    {162, "Hardware failure"},
    {200, "Division by zero"},
    {201, "Range check error"},
    {202, "Stack overflow error"},
    {203, "Heap overflow error"},
    {204, "Invalid pointer operation"},
    {205, "Floating point overflow"},
    {206, "Floating point underflow"},
    {207, "Invalid floating pt. operation"},
    {208, "Overlay manager not installed"},
    {209, "Overlay file read error"},
    {210, "Object not initialised"},
    {211, "Call to abstract method"},
    {212, "Stream registration error"},
    {213, "TCollection index out of range"},
    {214, "TCollection overflow error"},
    {215, "Arithmetic overflow error"},
    {216, "General Protection Fault"},
    {217, "Unhandled exception"},
    {219, "Invalid typecast"},
}};

// The order is strict: a repeated code is refused as well, since which of two equal entries the
// search meets would depend on their positions.
constexpr bool SortedByCode()
{
    for (size_t i = 1; i < ErrorTable.size(); ++i)
        if (ErrorTable[i - 1].Code >= ErrorTable[i].Code)
            return false;
    return true;
}
// This also catches a list shorter than the declared 108: the entries left over have code 0, which
// does not exceed the 219 before them.
static_assert(SortedByCode(), "the error table must be sorted by code");

} // namespace

std::string ErrorText(int32_t Code)
{
    // Table positions 1..108.
    int low = 1;
    // Both bounds count from 1, hence the index middle - 1 below. For a code below 1, high falls
    // to 0 and the loop ends before an index of -1 could arise.
    int high = static_cast<int>(ErrorTable.size());
    // Code 100 visits positions 54, 81, 67, 74 and 70, which hold 65, 154, 86, 104 and 100. Code
    // 14 is absent: low reaches 14 while high drops to 13, and the loop ends.
    while (low <= high) {
        const int middle = (low + high) / 2;
        const tErrorEntry& entry = ErrorTable[middle - 1];
        if (entry.Code < Code)
            low = middle + 1;
        else if (entry.Code > Code)
            high = middle - 1;
        else
            return entry.Text;
    }
    // Cut to 31 characters. The fixed words take 24, so a number of up to seven characters fits
    // whole: 14 gives "Error 14 (meaning unknown)", while 12345678 loses the closing bracket.
    return ("Error " + std::to_string(Code) + " (meaning unknown)").substr(0, 31);
}

} // namespace torva
