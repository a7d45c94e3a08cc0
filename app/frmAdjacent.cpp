/*
 * Asks for a percentage from 0 to 100 and keeps it in the caption of the Overlap1 menu item, which
 * serves as the value's store: read before the dialog runs, rewritten when it is accepted.
 */
#include "app/frmAdjacent.h"

#include <QLabel>
#include <memory>

#include "app/SpinEdit.h"
#include "core/uRegistry.h"
#include "platform/MenuItems.h"

namespace torva {

TAdjacentFrm::TAdjacentFrm(QWidget* Owner)
    : TValueDialog(Owner, "Percentage Dialog", "seOverlap", "Area overlap (%) ", 0, 100, 0)
{
    // Edit and Label come from the base class; these are second names for them.
    seOverlap = Edit;
    lblOverlap = Label;
    lblOverlap->setObjectName("lblOverlap");
    FormCreate();
}

void TAdjacentFrm::FormCreate()
{
    UseMainFontStyle();
    LayOutByLabel();
}

void AskOverlap(QWidget* Owner)
{
    IMenuItems& items = MenuItems();
    const auto dialog = std::make_unique<TAdjacentFrm>(Owner);
    dialog->seOverlap->SetValue(OverlapFromCaption(items.Caption("Overlap1")).value_or(0));
    if (dialog->Execute())
        items.SetCaption("Overlap1", OverlapCaption(dialog->seOverlap->value()));
}

} // namespace torva
