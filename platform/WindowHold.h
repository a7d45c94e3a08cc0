#pragma once
// Freeing a window that a running handler still works on. Qt frees a window whose
// deleteLater() ran inside a nested event loop (a handler's processEvents, a modal
// message) as soon as that loop runs its posted events again: under the handler
// that started the loop. A handler that may run the event loop holds its window;
// a window freed meanwhile goes when the last hold ends, from that hold's scope.
// A window is freed with the window that owns it: a hold holds the owners too.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace torva {

class TWindowHold {
public:
    explicit TWindowHold(QObject& Window);
    ~TWindowHold();
    TWindowHold(const TWindowHold&) = delete;
    TWindowHold& operator=(const TWindowHold&) = delete;

private:
    // The window, then its owners.
    std::vector<std::pair<const QObject*, QPointer<QObject>>> windows_;
};

// deleteLater() now, or once the last hold on the window has ended.
void FreeWindowLater(QObject& Window);
// Whether a hold on the window runs now.
bool WindowHeld(const QObject& Window);

// Work that draws on a window, reads it, prints or saves it and may run the event
// loop meanwhile (a redraw, a print, an export, a save): the window and its owners
// are held as TWindowHold holds them, and their closes are put off too, the window
// manager's or the program's (a window's closeEvent asks CloseHeldForWork). A close
// put off is done from the event loop once the last work on the window has ended;
// the work completes.
class TWindowWork {
public:
    explicit TWindowWork(QWidget& Window);
    ~TWindowWork();
    TWindowWork(const TWindowWork&) = delete;
    TWindowWork& operator=(const TWindowWork&) = delete;

private:
    TWindowHold hold_;
    // The window, then its owners.
    std::vector<std::pair<const QObject*, QPointer<QObject>>> windows_;
};

// For a window's closeEvent: true (the close is noted, and to be ignored) while work
// on the window or on a window it owns runs.
bool CloseHeldForWork(const QWidget& Window);

} // namespace torva
