/*
 * Runs a picker as a modal dialog and turns its result into an optional, so that Cancel stays
 * distinct from every style or symbol number.
 */
#include "app/StylePickers.h"

#include <QCoreApplication>
#include <memory>

#include "app/frmValueDialog.h"
#include "core/Linestyle1a.h"
#include "core/Symbols.h"

namespace torva {

std::optional<uint8_t> AskLineStyle(QWidget* Owner, uint8_t Style)
{
    std::optional<uint8_t> chosen;
    {
        const auto picker = std::make_unique<TfrmLineStyle>(Owner);
        picker->SetSelected(Style);
        if (ExecuteSmallDialog(*picker) == QDialog::Accepted)
            chosen = picker->GetSelected();
    }
    // The inner block has already destroyed the picker, so the events waiting at this point, such
    // as repaints, are handled with the dialog gone and before the caller goes on.
    QCoreApplication::processEvents();
    return chosen;
}

std::optional<uint8_t> AskSymbol(QWidget* Owner, uint8_t Symbol)
{
    const auto picker = std::make_unique<TfrmSymbolStyle>(Owner);
    picker->Symbol = Symbol;
    if (ExecuteSmallDialog(*picker) != QDialog::Accepted)
        return std::nullopt;
    return picker->Symbol;
}

} // namespace torva
