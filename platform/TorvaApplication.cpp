#include "platform/TorvaApplication.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

TorvaApplication::TorvaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("TORVA Digital Atlas");
}

void ReportException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EProgramEnd& end) {
        // The message was shown where the program was ended.
        std::fflush(nullptr);
        std::exit(end.Status);
    } catch (const std::bad_alloc&) {
        ShowMessage("Out of memory");
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    } catch (...) {
        ShowMessage("Unknown error");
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
