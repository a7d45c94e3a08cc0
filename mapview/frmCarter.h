#pragma once
// The Carter correction dialog: the depth to convert with Carter's tables and whether
// it is an uncorrected or a corrected depth. The map window runs it modally on a click
// with the Carter tool and stores the values in CarterObj after OK.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torva {

class TCarterFrm : public QDialog {
    Q_OBJECT
public:
    // FormCreate: centred over `Owner` (the map window), filled from CarterObj.
    explicit TCarterFrm(QWidget* Owner = nullptr);
    // FormDestroy: clears CarterFrm.
    ~TCarterFrm() override;

    QFrame* Panel1 = nullptr;
    QLabel* lblDepth = nullptr;
    QRadioButton* rbUnCorrected = nullptr;
    QRadioButton* rbCorrected = nullptr;
    QLineEdit* medDepth = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void rbUnCorrectedClick();
    void rbCorrectedClick();
    // Accepts only a depth of 0..65535; otherwise "Invalid Depth input" and the
    // dialog stays open.
    void OKBtnClick();

    // Runs the dialog modally; tests replace it to answer without a window.
    static std::function<int(TCarterFrm&)> ShowModal;

private:
    void FormCreate(QWidget* Owner);
};

// The depth of the edit's text: blanks around it removed, a whole number of 0..65535;
// nothing otherwise.
std::optional<int32_t> CarterDepthFromText(const std::string& Text);

// The dialog while it is open, or nullptr.
extern TCarterFrm* CarterFrm;

} // namespace torva
