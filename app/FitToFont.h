#pragma once
// Fitting a form laid out at design positions to the font it shows: every caption
// (label, button, check box, radio button, group title, tab) gets the room its text
// needs, and what stands to its right or below moves along, column by column.
class QWidget;

namespace torva {

// Grows the captioned controls under `Form` to their texts, moves the controls they
// would run into, and grows each container (group, panel, tab page, page control)
// to hold its contents; a page control leaves a margin right of and below every
// page's contents. Nothing shrinks; controls of a Qt layout are left to it.
void FitToFont(QWidget& Form);

} // namespace torva
