#include "platform/TorvaApplication.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva {

// A write past the file-size limit fails and says so from the very start, before the
// application's own set-up.
TorvaApplication::TorvaApplication(int& argc, char** argv) : QApplication((FailWritesPastTheSizeLimit(), argc), argv)
{
    setApplicationName("TORVA Digital Atlas");
    // Waiting for the user ends an action.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [] { EndOfAction(); });
}

void ReportException(std::exception_ptr error)
{
    // A failure met again in the same action (a second attempt at the same file, a
    // focus change or a repaint behind its message box) is shown once.
    try {
        std::rethrow_exception(error);
    } catch (const EProgramEnd& end) {
        // The message was shown where the program was ended.
        std::fflush(nullptr);
        std::exit(end.Status);
    } catch (const std::bad_alloc&) {
        ShowOncePerAction("Out of memory");
    } catch (const std::exception& e) {
        ShowOncePerAction(e.what());
    } catch (...) {
        ShowOncePerAction("Unknown error");
    }
}

namespace {

// A press of a key or a mouse button: the user starts an action.
bool StartsAction(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        return event.spontaneous();
    default:
        return false;
    }
}

// Events being delivered, one inside another; and whether the window system's close
// request being delivered came inside another event's handler.
int eventDepth = 0;
bool closeInHandler = false;

// The window system's request reaches the window (QWindow) first, then its widget.
bool IsWindowSystemClose(const QObject& receiver, const QEvent& event)
{
    return event.type() == QEvent::Close && event.spontaneous() && receiver.isWindowType();
}

} // namespace

bool CloseRequestedInHandler()
{
    return closeInHandler;
}

bool TorvaApplication::notify(QObject* receiver, QEvent* event)
{
    if (StartsAction(*event))
        EndOfAction();
    const QScopedValueRollback<bool> close(
        closeInHandler, IsWindowSystemClose(*receiver, *event) ? eventDepth > 0 : closeInHandler);
    const QScopedValueRollback<int> depth(eventDepth, eventDepth + 1);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace torva
