/*
 * Finds the map window's widget side by run-time cast; null stays null.
 */
#include "data/uMapWidget.h"

#include <QWidget>

#include "core/uMapWindow.h"

namespace torva {

QWidget* MapWindowWidget()
{
    return dynamic_cast<QWidget*>(MapWindow());
}

} // namespace torva
