#pragma once
// The overlap dialog: the percentage by which adjacent-area steps overlap.
#include "app/frmValueDialog.h"

namespace torva {

class TAdjacentFrm : public TValueDialog {
    Q_OBJECT
public:
    explicit TAdjacentFrm(QWidget* Owner);
    TSpinEdit* seOverlap;
    QLabel* lblOverlap;
    void FormCreate();
};

// The overlap command's dialog: loaded from the caption of Overlap1 (0 when it holds
// no number) and, on OK, the caption "&Overlap [%3d%%]" with the new value.
void AskOverlap(QWidget* Owner);

} // namespace torva
