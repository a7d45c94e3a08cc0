#include "ProgramSync.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>

namespace torva::test {

// Counts the property changes of one atom that the program's X connection receives.
class ProgramSync::MarkFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override
    {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(Message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == Atom)
            ++Seen;
        return false;
    }
    uint32_t Atom = 0;
    int Seen = 0;
};

ProgramSync::ProgramSync(XDesktop& Desktop) : desktop_(Desktop), filter_(new MarkFilter)
{
    QCoreApplication::instance()->installNativeEventFilter(filter_);
}

ProgramSync::~ProgramSync()
{
    QCoreApplication::instance()->removeNativeEventFilter(filter_);
    delete filter_;
}

std::string ProgramSync::SyncWithin(XDesktop::Window ProgramWindow, int TimeoutMs)
{
    const QDeadlineTimer deadline(TimeoutMs);
    const auto left = [&] { return int(std::max<qint64>(deadline.remainingTime(), 0)); };
    // The window manager has passed on (or taken) the input that reached it first.
    if (!desktop_.SyncWithWindowManager(left()))
        return "the window manager did not answer a request sent after the test's input";
    // The X server queues events to a client in order: once the program has seen a mark
    // made after them, it has read them all; one more pass delivers them to its windows.
    const int seen = filter_->Seen;
    filter_->Atom = desktop_.Mark(ProgramWindow);
    if (!QTest::qWaitFor([&] { return filter_->Seen > seen; }, left()))
        return "the program did not read the events the X server sent it after the test's input";
    QCoreApplication::processEvents();
    ProgramRequestsSent();
    if (!desktop_.SyncWithWindowManager(left()))
        return "the window manager did not answer a request sent after the program's own";
    return {};
}

void ProgramSync::ProgramRequestsSent()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr) {
        xcb_connection_t* connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

} // namespace torva::test
