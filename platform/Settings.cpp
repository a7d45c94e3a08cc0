#include "platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/FileWrites.h"
#include "platform/InputFile.h"
#include "platform/Messages.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

// File layout: one "[Section]" line per section, then "Name=Value" lines. A name or
// a value that would not read back as written (blanks at its ends, a quote first,
// control characters, "=" or "[" or ";" in a name) is written in double quotes
// with backslash escapes.

namespace {

// Names compare as the registry does: without regard to letter case (Latin-1).
char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    return c;
}

// The name as it is looked up: every letter folded.
std::string Folded(std::string s)
{
    for (char& c : s) c = Fold(c);
    return s;
}

bool NeedsQuotes(const std::string& s, bool isName)
{
    if (s.empty()) return false;
    if (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t') return true;
    if (s.front() == '"') return true;
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
        if (isName && (c == '=' || c == '[' || c == ';')) return true;
    }
    return false;
}

std::string Quote(const std::string& s)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string Encode(const std::string& s, bool isName)
{
    return NeedsQuotes(s, isName) ? Quote(s) : s;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads a quoted text starting at s[pos] == '"'; pos ends after the closing quote.
// Returns false when the quote is not closed.
bool Unquote(std::string_view s, size_t& pos, std::string& out)
{
    out.clear();
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < s.size()) {
            char e = s[++pos];
            if (e == 'x' && pos + 2 < s.size() && HexDigit(s[pos + 1]) >= 0 && HexDigit(s[pos + 2]) >= 0) {
                out += static_cast<char>(HexDigit(s[pos + 1]) * 16 + HexDigit(s[pos + 2]));
                pos += 2;
            } else {
                out += e;
            }
        } else {
            out += c;
        }
    }
    return false;
}

std::string_view Trim(std::string_view s)
{
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// One text field of a line: quoted or plain (trimmed).
std::string Field(std::string_view raw)
{
    const std::string_view t = Trim(raw);
    if (!t.empty() && t.front() == '"') {
        size_t pos = 0;
        std::string out;
        if (Unquote(t, pos, out) && Trim(t.substr(pos)).empty()) return out;
    }
    return std::string(t);
}

} // namespace

// The values of one section in the order first written, with an index by folded name.
struct IniSettingsBackend::Section {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Values;
    std::unordered_map<std::string, size_t> Index;

    const std::pair<std::string, std::string>* FindValue(const std::string& name) const
    {
        const auto it = Index.find(Folded(name));
        return it == Index.end() ? nullptr : &Values[it->second];
    }
    void Set(std::string name, std::string value)
    {
        const auto [it, added] = Index.try_emplace(Folded(name), Values.size());
        if (added)
            Values.emplace_back(std::move(name), std::move(value));
        else
            Values[it->second].second = std::move(value);
    }
    bool Erase(const std::string& name)
    {
        const auto it = Index.find(Folded(name));
        if (it == Index.end()) return false;
        Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(it->second));
        Index.clear();
        for (size_t i = 0; i < Values.size(); ++i) Index.emplace(Folded(Values[i].first), i);
        return true;
    }
};

IniSettingsBackend::IniSettingsBackend(std::string path) : path_(std::move(path))
{
    Load();
}

IniSettingsBackend::~IniSettingsBackend() = default;

namespace {

// A file's size and time of change as the file system gives them.
IniSettingsBackend::FileStamp StampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// Whether a later change of the file must show in its stamp: the file's clock may be
// coarse, so a change within the same tick as the stamp could keep it.
bool Settled(const IniSettingsBackend::FileStamp& stamp)
{
    constexpr qint64 Tick = 2000; // ms, more than any file system's time step
    return stamp.Modified < QDateTime::currentMSecsSinceEpoch() - Tick;
}

} // namespace

void IniSettingsBackend::Load()
{
    // A file that could not be read is neither read again nor written over.
    if (unreadable_) return;
    const QString path = ToQString(path_);
    const FileStamp stamp = StampOf(path);
    exists_ = stamp.Exists;
    // Most openings find the file as it was last read or written: not even read.
    if (loaded_ && stamp == stamp_ && settled_) return;
    std::string text;
    // A file that is not there is no settings yet; anything else that cannot be read
    // (a folder, a named pipe, a device) is said once and left alone.
    if (std::string reason; !ReadInputFile(path_, text, reason) && stamp.Exists) {
        Unreadable(reason);
        return;
    }
    stamp_ = stamp;
    settled_ = Settled(stamp);
    if (loaded_ && text == text_) return;
    text_ = std::move(text);
    loaded_ = true;
    sections_.clear();
    sectionIndex_.clear();
    // A file of an earlier version holds Latin-1 text; a file that is UTF-8 as a
    // whole is UTF-8 in every line.
    const bool utf8 = IsUtf8(text_);
    Section* current = nullptr;
    std::string converted;
    for (size_t start = 0; start < text_.size();) {
        const size_t end = std::min(text_.find('\n', start), text_.size());
        std::string_view line(text_.data() + start, end - start);
        start = end + 1;
        if (!utf8) {
            converted = Latin1OrUtf8(std::string(line));
            line = converted;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view t = Trim(line);
        if (t.empty() || t.front() == ';') continue;
        if (t.front() == '[' && t.back() == ']') {
            current = &Add(Field(t.substr(1, t.size() - 2)));
            continue;
        }
        if (!current) continue;
        std::string name;
        size_t eq;
        if (t.front() == '"') {
            size_t pos = 0;
            if (!Unquote(t, pos, name)) continue;
            eq = t.find('=', pos);
        } else {
            eq = t.find('=');
            if (eq != std::string_view::npos) name = Trim(t.substr(0, eq));
        }
        if (eq == std::string_view::npos) continue;
        current->Set(std::move(name), Field(t.substr(eq + 1)));
    }
}

void IniSettingsBackend::Unreadable(const std::string& reason)
{
    // The settings in memory (the defaults, at start-up) serve this run; the file keeps
    // what it holds for the user to mend.
    unreadable_ = true;
    MessageDlg("Settings cannot be read from " + path_ + ": " + reason +
                   "\nThe program uses its default settings and leaves the file as it is.",
               TMsgDlgType::mtWarning, mbOK);
}

void IniSettingsBackend::Commit()
{
    if (unreadable_) {
        dirty_ = false;
        return;
    }
    std::string text = "; " + std::string(SettingsKeyName) + "\n";
    for (const Section& s : sections_) {
        text += "[" + Encode(s.Name, true) + "]\n";
        for (const auto& [name, value] : s.Values) text += Encode(name, true) + "=" + Encode(value, false) + "\n";
        text += "\n";
    }
    const QString path = ToQString(path_);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Every byte reaches the disk before the new file replaces the old one.
    const std::string reason = WholeFileFailure(path_, text.data(), static_cast<qint64>(text.size()));
    failed_ = !reason.empty();
    if (failed_) {
        // The settings stay in memory and the next commit (at the latest the one at
        // exit) tries again; the user is told once, and the command goes on. While the
        // program ends only the last commit's failure is told (ProgramEnded): a later
        // one may still save everything.
        if (ending_ && !ended_) return;
        if (!warned_) {
            warned_ = true;
            MessageDlg("Settings could not be saved to " + path_ + ": " + reason +
                           (ended_ ? "\nThe file is left as it was; this session's changes to the settings are lost."
                                   : "\nThey are kept until the program ends and saved again then."),
                       TMsgDlgType::mtWarning, mbOK);
        }
        return;
    }
    text_ = std::move(text);
    stamp_ = StampOf(path);
    settled_ = false;
    dirty_ = false;
    exists_ = true;
    warned_ = false;
}

void IniSettingsBackend::Open()
{
    if (depth_++ > 0) return;
    // Changes a failed commit kept are not dropped by reading the file again.
    if (dirty_ && failed_) return;
    Load();
    if (!exists_) dirty_ = true;  // creating the key
}

void IniSettingsBackend::Close()
{
    if (depth_ == 0) return;
    if (--depth_ > 0) return;
    if (dirty_) Commit();
}

void IniSettingsBackend::ProgramEnding()
{
    ending_ = true;
}

void IniSettingsBackend::ProgramEnded()
{
    if (ended_) return;
    ending_ = ended_ = true;
    // Changes the last commit could not save get their last try, and its failure is
    // told even when one during the session was.
    warned_ = false;
    if (failed_ && depth_ == 0) Commit();
}

bool IniSettingsBackend::KeyExists() const
{
    return exists_;
}

IniSettingsBackend::Section* IniSettingsBackend::Find(const std::string& section)
{
    const auto it = sectionIndex_.find(Folded(section));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniSettingsBackend::Section* IniSettingsBackend::Find(const std::string& section) const
{
    return const_cast<IniSettingsBackend*>(this)->Find(section);
}

IniSettingsBackend::Section& IniSettingsBackend::Add(const std::string& section)
{
    const auto [it, added] = sectionIndex_.try_emplace(Folded(section), sections_.size());
    if (added) sections_.push_back({section, {}, {}});
    return sections_[it->second];
}

std::optional<std::string> IniSettingsBackend::Read(const std::string& section, const std::string& name) const
{
    const Section* s = Find(section);
    if (!s) return std::nullopt;
    if (const auto* v = s->FindValue(name)) return v->second;
    return std::nullopt;
}

void IniSettingsBackend::Write(const std::string& section, const std::string& name, const std::string& value)
{
    Add(section).Set(name, value);
    dirty_ = true;
    if (depth_ == 0) Commit();
}

void IniSettingsBackend::DeleteValue(const std::string& section, const std::string& name)
{
    Section* s = Find(section);
    if (!s || !s->Erase(name)) return;
    dirty_ = true;
    if (depth_ == 0) Commit();
}

std::vector<std::string> IniSettingsBackend::Sections() const
{
    std::vector<std::string> names;
    for (const auto& s : sections_) names.push_back(s.Name);
    return names;
}

std::vector<std::pair<std::string, std::string>> IniSettingsBackend::Values(const std::string& section) const
{
    const Section* s = Find(section);
    return s ? s->Values : std::vector<std::pair<std::string, std::string>>{};
}

std::string DefaultSettingsFile()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath();
    return FromQString(dir) + "/TORVA Digital Atlas.ini";
}

namespace {
std::unique_ptr<SettingsBackend>& Installed()
{
    static std::unique_ptr<SettingsBackend> backend;
    return backend;
}
} // namespace

SettingsBackend& Settings()
{
    auto& backend = Installed();
    if (!backend) backend = std::make_unique<IniSettingsBackend>(DefaultSettingsFile());
    return *backend;
}

std::unique_ptr<SettingsBackend> InstallSettings(std::unique_ptr<SettingsBackend> backend)
{
    std::swap(Installed(), backend);
    return backend;
}

void SetSettingsFile(const std::string& path)
{
    InstallSettings(std::make_unique<IniSettingsBackend>(path));
}

} // namespace torva
