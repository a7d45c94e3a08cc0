#pragma once
// Answers the line-style and symbol pickers while it lives: ScriptedPickers sets
// Choice and presses OK, or cancels while Choice is negative (other small dialogs are
// cancelled); TypedPickers runs each picker modally as the program does and types
// Keys into it once it is active.
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "support/WindowInput.h"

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

class TypedPickers {
public:
    TypedPickers() : previous_(ExecuteSmallDialog)
    {
        ExecuteSmallDialog = [this](QDialog& dialog) {
            ++Runs;
            QTimer::singleShot(0, &dialog, [this, &dialog] {
                if (QTest::qWaitForWindowActive(&dialog))
                    for (Qt::Key key : Keys)
                        SendKey(dialog, key);
                // Keys that leave it open: the test fails rather than waits.
                if (dialog.isVisible()) {
                    LeftOpen = true;
                    dialog.reject();
                }
            });
            return dialog.exec();
        };
    }
    ~TypedPickers() { ExecuteSmallDialog = previous_; }
    TypedPickers(const TypedPickers&) = delete;
    TypedPickers& operator=(const TypedPickers&) = delete;

    std::vector<Qt::Key> Keys;
    int Runs = 0;
    bool LeftOpen = false;

private:
    std::function<int(QDialog&)> previous_;
};

} // namespace torva::test
