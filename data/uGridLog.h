#pragma once
// The grid drawing's trace file: with a command-line argument beginning with "/L",
// drawing appends its row geometry to "log.txt" in the temporary directory.
#include <QStringList>

#include <charconv>
#include <fstream>
#include <string>
#include <type_traits>

namespace torva {

// True when an argument after the program's name begins with exactly "/L".
bool HasGridLogSwitch(const QStringList& Arguments);
// The same for the running program's arguments (or those a test sets).
bool GridLogRequested();
void SetGridLogArguments(const QStringList* Arguments);
// TEMP's "log.txt".
std::string GridLogPath();

class GridLog {
public:
    // When On, opens the trace file for appending, creating it when missing; a file
    // that cannot be opened raises EInOutError.
    explicit GridLog(bool On);
    bool On() const { return out_.is_open(); }

    // Writes one line of texts and numbers (floating point in the general format).
    template <typename... Parts>
    void Line(const Parts&... parts)
    {
        if (!out_.is_open())
            return;
        (Write(parts), ...);
        out_ << "\n";
        out_.flush();
    }

private:
    void Write(const char* text) { out_ << text; }
    void Write(const std::string& text) { out_ << text; }
    void Write(double value);
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    void Write(T value)
    {
        out_ << std::to_string(value);
    }
    std::ofstream out_;
};

} // namespace torva
