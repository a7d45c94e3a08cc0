#pragma once
// The per-user settings store: named sections of named string values kept under
// the key "Software\TORVA Digital Atlas". Section and value names compare without
// regard to case, as the registry's do; a name keeps the spelling it was first
// written with. The backend is an interface, so a Windows build can put the
// registry behind it; elsewhere one INI file in the user's configuration folder
// holds the key, rewritten atomically (new file, then rename) on every commit.
#include <QtGlobal>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace torva {

inline constexpr const char* SettingsKeyName = "Software\\TORVA Digital Atlas";

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    // Opens the key (creating it when missing) and picks up what another program
    // stored since. Opens nest; the outermost Close commits every change made
    // since the outermost Open. A Write outside any Open commits at once.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool KeyExists() const = 0;

    // The stored text, or nothing when the section or the value is missing.
    virtual std::optional<std::string> Read(const std::string& section,
                                            const std::string& name) const = 0;
    // Writes the value, creating its section when needed.
    virtual void Write(const std::string& section, const std::string& name,
                       const std::string& value) = 0;
    virtual void DeleteValue(const std::string& section, const std::string& name) = 0;

    // Every section, and every value of a section, in the order first written.
    virtual std::vector<std::string> Sections() const = 0;
    virtual std::vector<std::pair<std::string, std::string>> Values(
        const std::string& section) const = 0;

    // The program is ending: the commits from here on are the last ones, and only the
    // outcome of the last of them is told, when ProgramEnded says they are done.
    virtual void ProgramEnding() {}
    virtual void ProgramEnded() {}
};

// The INI-file backend. The file is read when the backend is created and at each
// outermost Open whose file has another size or time of change than at the last
// reading or writing (or changed so recently that the time could not tell), and
// parsed again only when its text changed; values are looked up by hash. A commit
// writes a new file beside it and renames it over the old one, so the file is never
// half-written. A commit that fails (full disk, no permission) leaves the old file as
// it was, warns once with the path and the system's reason, keeps the settings in
// memory and is tried again by the next commit (at the latest at exit). At exit the last
// commit decides: when it fails, a warning (also after one during the session) says
// that the changes are lost; when it saves, no more is said. A file
// that exists but cannot be read (no permission, a folder) warns once with the path and
// the system's reason; the settings in memory serve the run and the file is neither read
// nor written again.
class IniSettingsBackend : public SettingsBackend {
public:
    struct FileStamp {
        bool Exists = false;
        qint64 Size = 0;
        qint64 Modified = 0; // ms since the epoch
        bool operator==(const FileStamp&) const = default;
    };

    explicit IniSettingsBackend(std::string path);
    ~IniSettingsBackend() override;

    const std::string& Path() const { return path_; }

    void Open() override;
    void Close() override;
    bool KeyExists() const override;
    std::optional<std::string> Read(const std::string& section,
                                    const std::string& name) const override;
    void Write(const std::string& section, const std::string& name,
               const std::string& value) override;
    void DeleteValue(const std::string& section, const std::string& name) override;
    std::vector<std::string> Sections() const override;
    std::vector<std::pair<std::string, std::string>> Values(
        const std::string& section) const override;
    void ProgramEnding() override;
    void ProgramEnded() override;

private:
    struct Section;
    void Load();
    void Unreadable(const std::string& reason);
    void Commit();
    Section* Find(const std::string& section);
    const Section* Find(const std::string& section) const;
    // The section, added at the end when missing.
    Section& Add(const std::string& section);

    std::string path_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_; // folded name -> position
    std::string text_;    // the file's text as last read or written
    bool loaded_ = false; // text_ has been parsed
    FileStamp stamp_;     // the file's stamp when text_ was read or written
    bool settled_ = false; // a change since stamp_ would show in the stamp
    int depth_ = 0;
    bool dirty_ = false;
    bool exists_ = false;
    bool failed_ = false; // the last commit failed; its changes wait for the next one
    bool warned_ = false; // the user was told of a failure since the last saved commit
    bool ending_ = false; // the commits from here on are the last ones
    bool ended_ = false;  // the last commits are done; a failure now is told as final
    bool unreadable_ = false; // the file exists but could not be read
};

// The user's settings file: "TORVA Digital Atlas.ini" in the user's configuration
// folder.
std::string DefaultSettingsFile();

// The installed backend (the INI file at DefaultSettingsFile until one is installed).
SettingsBackend& Settings();
// Installs a backend and returns the previous one; nullptr returns to the default
// file.
std::unique_ptr<SettingsBackend> InstallSettings(std::unique_ptr<SettingsBackend> backend);
// Installs an INI backend on `path` (tests point the store at a temporary file).
void SetSettingsFile(const std::string& path);

// Holds the key open for one operation of the settings store. Closing commits; a
// failed commit raises, unless another error is already on its way out.
class SettingsKey {
public:
    SettingsKey() : backend_(Settings()), unwinding_(std::uncaught_exceptions()) { backend_.Open(); }
    ~SettingsKey() noexcept(false)
    {
        if (std::uncaught_exceptions() > unwinding_) {
            try { backend_.Close(); } catch (...) {}
        } else {
            backend_.Close();
        }
    }
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;
    SettingsBackend& operator*() const { return backend_; }
    SettingsBackend* operator->() const { return &backend_; }

private:
    SettingsBackend& backend_;
    int unwinding_;
};

} // namespace torva
