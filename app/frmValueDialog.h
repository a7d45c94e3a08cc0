#pragma once
// The frame the small one-number dialogs share: a panel holding a label and a spin
// edit, and the "&Ok" (default) and "&Cancel" buttons. OK refuses a text that is
// no whole number with a message and keeps the dialog open.
#include <QDialog>
#include <functional>
#include <initializer_list>

class QFrame;
class QRect;
class QLabel;
class QPushButton;

namespace torva {

class TSpinEdit;

// Shows one of the small modal dialogs (value dialogs, temporary directory, style
// pickers) and gives QDialog's result. The default runs the dialog's own loop;
// tests install an answer that types and presses the buttons.
extern std::function<int(QDialog&)> ExecuteSmallDialog;

// Gives each control the style (bold, italic, underline, strike-out) of the main
// window's font, keeping its own family and size.
void UseMainFontStyle(std::initializer_list<QWidget*> Controls);

// The raised "Panel1" of a small dialog at `Geometry`.
QFrame* CreatePanel1(QDialog* Dialog, const QRect& Geometry);
// The "&Ok" (default) button at (OkX, Y) and the "&Cancel" button at (CancelX, Y),
// 75 x 25; Cancel rejects the dialog, OK runs `OkClick`.
void CreateOkCancel(QDialog* Dialog, int OkX, int CancelX, int Y, std::function<void()> OkClick,
                    QPushButton*& OKBtn, QPushButton*& CancelBtn);

class TValueDialog : public QDialog {
    Q_OBJECT
public:
    // A 248 x 130 dialog; the spin edit is named `EditName` and holds MinValue..MaxValue.
    TValueDialog(QWidget* Owner, const QString& Caption, const char* EditName, const QString& LabelText,
                 int MinValue, int MaxValue, int Value);

    QFrame* Panel1;
    QLabel* Label;
    TSpinEdit* Edit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Gives the label and the buttons the style (bold, italic, ...) of the main
    // window's font.
    void UseMainFontStyle();
    // Spin edit right of the label, the panel and the window as wide as they need.
    void LayOutByLabel();

    // Takes the typed value as leaving the field would; a text that is no whole
    // number gets a message and the dialog stays open.
    void OKBtnClick();

    // Shows the dialog modally: true on OK.
    bool Execute();
};

} // namespace torva
