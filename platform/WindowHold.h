#pragma once
// Freeing a window that a running handler still works on. Qt frees a window whose
// deleteLater() ran inside a nested event loop (a handler's processEvents, a modal
// message) as soon as that loop runs its posted events again: under the handler
// that started the loop. A handler that may run the event loop holds its window;
// a window freed meanwhile goes when the last hold ends, from that hold's scope.
#include <QObject>
#include <QPointer>

namespace torva {

class TWindowHold {
public:
    explicit TWindowHold(QObject& Window);
    ~TWindowHold();
    TWindowHold(const TWindowHold&) = delete;
    TWindowHold& operator=(const TWindowHold&) = delete;

private:
    const QObject* key_;
    QPointer<QObject> window_;
};

// deleteLater() now, or once the last hold on the window has ended.
void FreeWindowLater(QObject& Window);

} // namespace torva
