#pragma once
// Answers the line-style and symbol pickers while it lives: OK with Choice, or
// Cancel while Choice is negative. Other small dialogs are cancelled.
#include <QDialog>
#include <functional>

#include "app/frmValueDialog.h"
#include "core/Linestyle1a.h"
#include "core/Symbols.h"

namespace torva::test {

class ScriptedPickers {
public:
    explicit ScriptedPickers(int choice = 0) : Choice(choice), previous_(ExecuteSmallDialog)
    {
        ExecuteSmallDialog = [this](QDialog& dialog) {
            ++Runs;
            if (Choice < 0)
                return int(QDialog::Rejected);
            if (auto* line = dynamic_cast<TfrmLineStyle*>(&dialog))
                line->SetSelected(uint8_t(Choice));
            else if (auto* symbol = dynamic_cast<TfrmSymbolStyle*>(&dialog))
                symbol->Symbol = uint8_t(Choice);
            else
                return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        };
    }
    ~ScriptedPickers() { ExecuteSmallDialog = previous_; }
    ScriptedPickers(const ScriptedPickers&) = delete;
    ScriptedPickers& operator=(const ScriptedPickers&) = delete;

    int Choice;
    int Runs = 0;

private:
    std::function<int(QDialog&)> previous_;
};

} // namespace torva::test
