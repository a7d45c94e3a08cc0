#include "app/frmDiscrete.h"

#include <memory>

#include "app/SpinEdit.h"

namespace torva {

TDiscreteFrm::TDiscreteFrm(QWidget* Owner)
    : TValueDialog(Owner, "Discrete Gradation Dialog", "seBand", "Band width (Metres) ", 1, 5000, 10)
{
    seBand = Edit;
    Label1 = Label;
    FormCreate();
}

void TDiscreteFrm::FormCreate()
{
    UseMainFontStyle();
    LayOutByLabel();
}

std::optional<uint16_t> AskDiscreteBand(QWidget* Owner, uint16_t Band)
{
    const auto dialog = std::make_unique<TDiscreteFrm>(Owner);
    dialog->seBand->SetValue(Band);
    if (!dialog->Execute())
        return std::nullopt;
    return static_cast<uint16_t>(dialog->seBand->value());
}

} // namespace torva
