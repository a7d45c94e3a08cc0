#pragma once
// The focus mark of an item view on a selected item: the style draws it in a shade of
// the selection's own colour, where it cannot be seen; this draws it in the selection's
// text colour instead. Items that are not selected keep the style's mark.
class QAbstractItemView;

namespace torva {

// Gives View a delegate that draws the mark so (the view owns it).
void ShowFocusOnSelectedItems(QAbstractItemView& View);

} // namespace torva
