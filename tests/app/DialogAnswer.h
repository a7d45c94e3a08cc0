#pragma once
// Answers each small dialog (ExecuteSmallDialog) while it lives with a function run
// on the dialog, and counts the runs.
#include <QDialog>

#include <functional>

#include "app/frmValueDialog.h"

namespace torva::test {

class DialogAnswer {
public:
    explicit DialogAnswer(std::function<int(QDialog&)> answer) : previous_(ExecuteSmallDialog)
    {
        ExecuteSmallDialog = [this, answer](QDialog& d) {
            ++Runs;
            return answer(d);
        };
    }
    ~DialogAnswer() { ExecuteSmallDialog = previous_; }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;
    int Runs = 0;

private:
    std::function<int(QDialog&)> previous_;
};

} // namespace torva::test
