#pragma once
// The band-width dialog of the discrete depth gradation.
#include <cstdint>
#include <optional>

#include "app/frmValueDialog.h"

namespace torva {

class TDiscreteFrm : public TValueDialog {
    Q_OBJECT
public:
    explicit TDiscreteFrm(QWidget* Owner);
    TSpinEdit* seBand;
    QLabel* Label1;
    void FormCreate();
};

// Runs the dialog loaded with `Band`: the chosen width (1..5000) on OK, nothing on
// Cancel. A stored width of 0 (no band) is offered as 1, so a band is never 0.
std::optional<uint16_t> AskDiscreteBand(QWidget* Owner, uint16_t Band);

} // namespace torva
