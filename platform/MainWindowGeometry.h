#pragma once
// What lower layers need of the main window's geometry: its top and height (child
// windows open below it) and the width of a text in its canvas font. The main window
// installs its own; until then, and in tests, the default answers top 0, height 0
// and measures with the application font.
#include <string>

namespace torva {

class IMainWindowGeometry {
public:
    virtual ~IMainWindowGeometry() = default;
    virtual int Top() const = 0;
    virtual int Height() const = 0;
    virtual int TextWidth(const std::string& text) const = 0;
};

IMainWindowGeometry& MainWindowGeometry();
// Installs `geometry` (not owned); nullptr returns to the default.
void InstallMainWindowGeometry(IMainWindowGeometry* geometry);

} // namespace torva
