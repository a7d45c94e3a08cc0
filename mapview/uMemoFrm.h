#pragma once
// The text window: the one window that shows longer texts (query answers, document
// notes, the stored settings). Its text can take another font, be saved as a plain
// text file, printed and copied; the main window's Save As, Print and Copy commands
// act on it while it is the front-most child window.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapview/MemoText.h"

class QPushButton;

namespace torva {

class tWindowDefObj;

class TMemoFrm : public QWidget {
    Q_OBJECT
public:
    // FormCreate: the stored placement "Memo"; the window starts hidden.
    explicit TMemoFrm(QWidget* Owner = nullptr);
    // FormDestroy: clears MemoFrm when it names this window.
    ~TMemoFrm() override;

    TMemoText* Memo1 = nullptr;
    // A "Close" button under the text (AddCloseButton), or nullptr.
    QPushButton* CloseButton = nullptr;
    std::string FileName; // the file of the last save
    std::unique_ptr<tWindowDefObj> WindowDef;

    // The text as lines, and replacing it.
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& Lines);
    void Clear();

    void FormShow();
    void FormResize();
    void FormActivate();
    void FormClose();
    // A click in the text: clears the selection and offers the font dialog.
    void Memo1Click();

    // Prints the lines wrapped at the printable width, each page Copies times.
    void PrintText();
    // Copies the selection, or the whole text when nothing is selected.
    void CopyToClipboard();
    // The save dialog, then SaveText under the chosen name.
    void SaveAs();
    // Writes the lines to FileName (CR LF after each); asks before overwriting.
    void SaveText();
    // True (after a warning) when `Name` exists and is read-only.
    static bool IsReadOnly(const std::string& Name);
    // The text's margins inside Memo1: 10 pixels left and right, 2 top and bottom.
    void SetTextMargins();
    // Gives the window a way out as a dialog has: a "Close" button under the text,
    // and Escape, close it.
    void AddCloseButton();

    // Memo1 shows a vertical scroll bar.
    bool HasScrollBar() const;

    // Told of every printed sheet with its page number (tests).
    static std::function<void(int Page)> OnPrintSheet;

    // Runs FormShow before the window is shown.
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A change of the window state: the scroll bar fits the text (FitScrollBar).
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives Memo1 a vertical scroll bar when its lines, as wrapped at its width, do
    // not fit, takes it away when they do; the window widens or narrows by the bar's
    // width in the normal state only. Back in the normal state it starts from the
    // scroll bar that the normal size had.
    void FitScrollBar();
    // The lines Memo1 shows, each line of the text wrapped at the text's width,
    // counted up to Limit.
    int64_t ShownLineCount(int64_t Limit) const;
    // The client area less the strip of the close button.
    QRect TextRect() const;
    void LayOut();
    void WriteLines();

    bool resizeAttached_ = true;
    bool closed_ = false;
    QPoint pressPoint_;
    // Whether the normal size had the scroll bar, while another state changes it.
    std::optional<bool> normalScrollBar_;
};

// The open text window, or nullptr.
extern TMemoFrm* MemoFrm;

// The text window as the queries reach it: creates MemoFrm (owner `Owner`) when none
// exists, otherwise hides and clears it; sets the caption and the lines; shows it.
void ShowMemoText(QWidget* Owner, const std::string& Caption, const std::vector<std::string>& Lines);
// Installs ShowMemoText, with `Owner` as the new windows' owner, as the text-window
// seam of the lower layers.
void InstallMemoFrm(QWidget* Owner);
// Closes and frees the text window, if any.
void CloseMemoFrm();

} // namespace torva
