#pragma once
// The open map window as a widget: the parent of the query panel and the holder of
// the sheet labels ("Label1" ..).
class QWidget;

namespace torva {

// The map window as a widget, or nullptr (none open, or a window that is no widget).
QWidget* MapWindowWidget();

} // namespace torva
