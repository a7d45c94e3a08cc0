#pragma once
// Common dialogs that answer from a script instead of showing a window: each Run*
// records the state it was given, applies the scripted choice and returns Answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CommonDialogs.h"

namespace torva::test {

class ScriptedDialogs : public ICommonDialogs {
public:
    ScriptedDialogs() : previous_(InstallCommonDialogs(this)) {}
    ~ScriptedDialogs() override { InstallCommonDialogs(previous_); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    bool Answer = true;              // OK (true) or Cancel (false)
    bool Printer = true;             // a printer is installed
    std::string FileName;            // chosen by the open and save dialogs
    std::vector<std::string> FileNames; // chosen first, one a run, before FileName
    bool CancelAfterNames = false;   // once FileNames are used, the file dialogs cancel
    int FilterIndex = 0;             // the filter chosen there (0 keeps the dialog's)
    uint32_t Color = 0;              // chosen by the colour dialog
    QFont Font;                      // chosen by the font dialog
    int32_t Copies = 1;              // chosen by the print dialog
    bool Collate = false;
    // Margins and page the page set-up dialog chooses; unset keeps them.
    std::function<void(TPageSetupDialog&)> PageSetup;
    std::vector<std::string> Shown;  // "Open", "Save", "Color", "Font", "Print", "PageSetup", "PrinterSetup"
    TFileDialog LastFileDialog;      // the state the last file dialog was given

    bool RunOpen(TFileDialog& d) override { return RunFile("Open", d); }
    bool RunSave(TFileDialog& d) override { return RunFile("Save", d); }
    bool RunColor(TColorDialog& d) override
    {
        Shown.push_back("Color");
        if (Answer) d.Color = Color;
        return Answer;
    }
    bool RunFont(TFontDialog& d) override
    {
        Shown.push_back("Font");
        if (Answer) d.Font = Font;
        return Answer;
    }
    bool PrinterInstalled() const override { return Printer; }
    bool RunPrint(TPrintDialog& d) override
    {
        Shown.push_back("Print");
        if (Answer) {
            d.Copies = Copies;
            d.Collate = Collate;
        }
        return Answer;
    }
    bool RunPageSetup(TPageSetupDialog& d) override
    {
        Shown.push_back("PageSetup");
        if (Answer && PageSetup) PageSetup(d);
        return Answer;
    }
    bool RunPrinterSetup(TPrinterSetupDialog&) override
    {
        Shown.push_back("PrinterSetup");
        return Answer;
    }

private:
    bool RunFile(const char* kind, TFileDialog& d)
    {
        Shown.push_back(kind);
        LastFileDialog = d;
        // A command that asks again and again for a name the script cannot change
        // would never end: the test fails and the dialog cancels.
        if (++fileRuns_ > MaxFileRuns) {
            ADD_FAILURE() << "the " << kind << " dialog ran more than " << MaxFileRuns << " times";
            return false;
        }
        if (CancelAfterNames && FileNames.empty())
            return false;
        if (Answer) {
            if (FileNames.empty()) {
                d.FileName = FileName;
            } else {
                d.FileName = FileNames.front();
                FileNames.erase(FileNames.begin());
            }
            if (FilterIndex > 0) d.FilterIndex = FilterIndex;
        }
        return Answer;
    }
    static constexpr int MaxFileRuns = 1000;
    int fileRuns_ = 0;
    ICommonDialogs* previous_;
};

} // namespace torva::test
