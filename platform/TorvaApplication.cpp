#include "platform/TorvaApplication.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

TorvaApplication::TorvaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("TORVA Digital Atlas");
}

void ReportException(std::exception_ptr error)
{
    // A failure raised again while its own message is on screen (a focus change
    // behind the box, a repaint) is not shown a second time.
    static std::string showing;
    const auto report = [](const std::string& text) {
        if (!showing.empty() && text == showing)
            return;
        const std::string previous = std::exchange(showing, text);
        ShowMessage(text);
        showing = previous;
    };
    try {
        std::rethrow_exception(error);
    } catch (const EProgramEnd& end) {
        // The message was shown where the program was ended.
        std::fflush(nullptr);
        std::exit(end.Status);
    } catch (const std::bad_alloc&) {
        report("Out of memory");
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("Unknown error");
    }
}

bool TorvaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace torva
