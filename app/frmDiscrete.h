#pragma once
// The band-width dialog of the discrete depth gradation.
#include <cstdint>
#include <optional>
#include <string>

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

// Runs the dialog loaded with `Band` (nothing: the dialog's own 10): the chosen width
// (1..5000) on OK, nothing on Cancel. A width of 0 is offered as 1, so a band is
// never 0.
std::optional<uint16_t> AskDiscreteBand(QWidget* Owner, std::optional<int> Band);

// The caption of DiscreteGradation, "&Discrete Gradation [%dm]", and its number
// back: the text after the first "[" up to the final "m]"; nothing when that is
// empty (the window's "&Discrete Gradation [m]") or no number.
std::string DiscreteGradationCaption(int Band);
std::optional<int> DiscreteBandFromCaption(const std::string& Caption);

} // namespace torva
