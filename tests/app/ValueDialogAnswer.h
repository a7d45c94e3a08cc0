#pragma once
// Answers the small value dialogs while it lives: records the value each was loaded
// with, then types Typed and presses OK, or cancels while Typed is empty.
#include <QDialog>
#include <functional>
#include <string>

#include "app/SpinEdit.h"
#include "app/frmValueDialog.h"

namespace torva::test {

class ValueDialogAnswer {
public:
    explicit ValueDialogAnswer(std::string typed = "") : Typed(std::move(typed)), previous_(ExecuteSmallDialog)
    {
        ExecuteSmallDialog = [this](QDialog& d) {
            auto& dialog = dynamic_cast<TValueDialog&>(d);
            Loaded = dialog.Edit->value();
            if (Typed.empty())
                return int(QDialog::Rejected);
            dialog.Edit->SetText(QString::fromStdString(Typed));
            dialog.OKBtnClick();
            return dialog.result();
        };
    }
    ~ValueDialogAnswer() { ExecuteSmallDialog = previous_; }
    ValueDialogAnswer(const ValueDialogAnswer&) = delete;
    ValueDialogAnswer& operator=(const ValueDialogAnswer&) = delete;

    std::string Typed;
    int Loaded = -1;

private:
    std::function<int(QDialog&)> previous_;
};

} // namespace torva::test
