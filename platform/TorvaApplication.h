#pragma once
// The GUI application: reports a run-time error raised by any event handler in a
// message box and goes on; an EProgramEnd ends the program with its status.
#include <QApplication>

#include <exception>
#include <utility>

namespace torva {

class TorvaApplication : public QApplication {
    Q_OBJECT
public:
    TorvaApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// True while a window handles the window system's request to close it (the window
// manager's close box, Alt+F4) and that request came while an event handler ran the
// event loop: its processEvents, a nested loop, a dialog it builds or shows. A window
// whose close frees what such a handler works on refuses the close then.
bool CloseRequestedInHandler();

// Runs fn and reports what it raises as notify does; returns false when it raised.
// For code that runs outside an event handler (start-up, the main loop's caller).
template <typename Fn>
bool RunReported(Fn&& fn);

// Shows what was raised, once per user action (ShowOncePerAction); an EProgramEnd
// ends the program.
void ReportException(std::exception_ptr error);

// A callable that runs fn with RunReported: for slots and timer functions, which Qt
// may call outside any event (window activation, focus changes), so that nothing
// they raise reaches Qt's event loop.
template <typename Fn>
auto Reported(Fn fn)
{
    return [fn = std::move(fn)]() mutable { RunReported(fn); };
}

template <typename Fn>
bool RunReported(Fn&& fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace torva
