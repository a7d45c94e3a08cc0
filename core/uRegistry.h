#pragma once
// The settings store: every persistent setting under "Software\TORVA Digital Atlas"
// and the table of data-file paths. Every read names a default; every writer
// follows one rule: read the stored value with the reader's own default, convert it
// as the reader does, and write only when the current value differs.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <QRect>

namespace torva {

class tChartObj;
struct tExport;

// The geometry of a window placement as the store reads and writes it (section
// "Window": Name + "XPos", "YPos", "Width", "Height").
struct tWindowPlacement {
    int32_t Left = 0;
    int32_t Top = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
};

// One of ColourIdentifiers: a colour's name in the store and its 00BBGGRR value.
struct tColourIdent {
    const char* Name;
    uint32_t Value;
};
extern const std::array<tColourIdent, 51> ColourIdentifiers;

// Value conventions of the store, shared by every section.
// A flag: "TRUE" (any letter case) is true, any other text false.
bool FlagFromText(const std::string& text);
const char* FlagToText(bool value);
// An integer: decimal, or hexadecimal after "$"; blanks around it are allowed.
// Nothing for a text that is not an integer or does not fit 32 bits.
std::optional<int64_t> IntegerFromText(const std::string& text);
// A colour: an identifier of ColourIdentifiers (any letter case), else an integer
// text as above ("$00BBGGRR"); nothing when it is neither.
std::optional<uint32_t> ColourFromText(const std::string& text);
// The identifier when the value has one, else "$" and eight upper-case hex digits.
std::string ColourToText(uint32_t colour);

class tRegObj {
public:
    // Reads the paths of section "File", makes the defaults absolute and creates
    // the ten user-data slots with their menu captions.
    tRegObj();
    virtual ~tRegObj();
    tRegObj(const tRegObj&) = delete;
    tRegObj& operator=(const tRegObj&) = delete;

    // The data-file table, in the order of the store. Paths are native.
    std::string BathymetryDirectory;
    std::string DepthFile;
    std::array<std::string, 7> WVSDirectory;   // [1..6] by resolution index; [0] unused
    std::array<std::string, 7> SCARDirectory;  // [1..6]; [2] copies [1], [6] copies [5]
    std::string TORVATracklineDirectory;
    std::string GeodasTracklineDirectory;
    std::string IBCMDirectory;
    std::string TORVAChartFile;
    std::string IBCMChartFile;
    std::string FeaturesFile;
    std::string IslandsFile;
    std::string PlacesFile;
    std::string SurveyAreaFile;
    std::string SurveyReferencesFile;
    std::string CarterIndexFile;
    std::string CarterDataFile;
    std::string DocumentationDirectory;         // always ends with a separator
    std::string GriddedFile = "TORVA_08.nc";    // bare file name in "Grid"; read by ReadOptions

    // Chart settings (sections "Colours", "Styles", "Map", "Depths", "Profile").
    void ReadChartSettings(tChartObj& Chart);
    void WriteChartSettings(tChartObj& Chart);

    // Window placements of section "Window". ReadWindow fills the record (the
    // defaults come from the work area and the main window); WriteWindow writes
    // back each of the four values that differs from what ReadWindow would read.
    void ReadWindow(const std::string& Name, tWindowPlacement& Placement);
    void WriteWindow(const std::string& Name, const tWindowPlacement& Placement);
    // True when the store holds a left or top edge for the window (WriteWindow
    // writes none that equals the default).
    bool WindowPlaceStored(const std::string& Name) const;

    // Main-window options: GriddedFile ("File") and the option menu items with the
    // Overlap1 caption ("Map", "Magnify", "Zoom"); ReadOptions also makes the main
    // window's font bold under "Bold Text". Export settings: section "Export".
    void ReadOptions();
    void WriteOptions();
    void ReadExport(tExport& Export);
    void WriteExport(const tExport& Export);

    // Typed access for every reader and writer of the store. Readers open the key
    // for their own call; an operation that reads or writes many values holds a
    // SettingsKey (platform/Settings.h) around them.
    bool ReadBool(const std::string& Section, const std::string& Name, bool Default) const;
    std::string ReadString(const std::string& Section, const std::string& Name,
                           const std::string& Default) const;
    // A text that is not an integer, or lies outside [Min, Max], reads as Default.
    int64_t ReadInteger(const std::string& Section, const std::string& Name, int64_t Default,
                        int64_t Min, int64_t Max) const;
    // The same with the range of the field's type (uint8_t, uint16_t, int32_t, ...).
    template <class T>
    T ReadInt(const std::string& Section, const std::string& Name, T Default) const
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
        return static_cast<T>(ReadInteger(Section, Name, Default, std::numeric_limits<T>::min(),
                                          std::numeric_limits<T>::max()));
    }
    // A text that is neither an identifier nor a number reads as Default.
    uint32_t ReadColour(const std::string& Section, const std::string& Name,
                        uint32_t Default) const;

    // Writers: each writes only when Value differs from what the matching reader
    // gives with Default.
    void WriteBool(const std::string& Section, const std::string& Name, bool Value, bool Default);
    void WriteString(const std::string& Section, const std::string& Name,
                     const std::string& Value, const std::string& Default);
    void WriteInteger(const std::string& Section, const std::string& Name, int64_t Value,
                      int64_t Default, int64_t Min, int64_t Max);
    template <class T>
    void WriteInt(const std::string& Section, const std::string& Name, T Value, T Default)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
        WriteInteger(Section, Name, Value, Default, std::numeric_limits<T>::min(),
                     std::numeric_limits<T>::max());
    }
    void WriteColour(const std::string& Section, const std::string& Name, uint32_t Value,
                     uint32_t Default);
    // Writes the text whatever is stored (the few unconditional writes).
    void WriteStringAlways(const std::string& Section, const std::string& Name,
                           const std::string& Value);

    // Lets the user interface process its pending messages; every operation of the
    // store except WriteWindow ends with it.
    static void ProcessMessages();

    // The default path made absolute: the program directory (no trailing
    // separator) in front of a stored path equal to its default (exact case);
    // any other stored text is used as stored.
    static std::string MakeAbsolute(const std::string& Stored, const std::string& Default);

private:
    std::string ReadPath(const char* Name, const char* Default) const;
    void ReadUserDataSlots();
};

// The one settings store, created and freed by the main window.
extern tRegObj* RegObj;


// The placement of a window never stored: at the work area's left edge just below
// the main window, half the work area wide and half the remaining height high
// (work area as last refreshed).
tWindowPlacement DefaultWindowPlacement();

// Menu captions of user-data slot i for a file: base name without directory and
// without its last extension.
std::string UserDataBaseName(const std::string& FileName);
// The menu caption of a slot's file: "&" and the base name, whose own "&"s are
// doubled so that they show as written.
std::string UserDataMenuName(const std::string& FileName);

// The caption of Overlap1, "&Overlap [%3d%%]", and its number back: the text from
// the eleventh character up to the "%", leading blanks allowed; nothing when that is
// not a number.
std::string OverlapCaption(int32_t percent);
std::optional<int32_t> OverlapFromCaption(const std::string& caption);

} // namespace torva
