/*
 * Routes geometry queries to the installed object, or to a stateless default while the pointer is
 * null.
 */
#include "platform/MainWindowGeometry.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/StringConv.h"

namespace torva {

namespace {

class DefaultGeometry : public IMainWindowGeometry {
public:
    int Top() const override { return 0; }
    int Height() const override { return 0; }
    int TextWidth(const std::string& text) const override
    {
        // The application font is read at each call, so a changed font counts at once.
        return QFontMetrics(QGuiApplication::font()).horizontalAdvance(ToQString(text));
    }
};

DefaultGeometry defaultGeometry;
// Not owned: whoever installs an object must pass nullptr before destroying it.
IMainWindowGeometry* installed = nullptr;

} // namespace

IMainWindowGeometry& MainWindowGeometry() { return installed ? *installed : defaultGeometry; }

void InstallMainWindowGeometry(IMainWindowGeometry* geometry) { installed = geometry; }

} // namespace torva
