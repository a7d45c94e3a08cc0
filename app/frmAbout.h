#pragma once
// The about box: product, version and company texts, the computer's system and
// memory, the open grid's source; "V" on the OK button shows or hides those lines,
// "R" lists every stored setting in the text window. Its cursors and icon animate.
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QIcon>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace torva {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // FormCreate: short form, texts filled, cursor series loaded.
    explicit TAboutBox(QWidget* Owner = nullptr);
    // FormClose.
    ~TAboutBox() override;

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Hidden = nullptr;
    QLabel* CompanyName = nullptr;
    QLabel* LegalCopyRight = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* PhysMem = nullptr;
    QLabel* OS = nullptr;
    QLabel* lblGridVer = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* OKButton = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    std::array<QIcon, 16> ImageList1;

    // Own fields.
    uint8_t HiddenBlink = 0;
    uint8_t ImageCounter = 0;
    uint8_t CursorNumber = 32;
    uint8_t CursorFrame = 0;
    uint8_t CursorForward = 1;
    std::string KeyName;

    // The panel shows the memory, system and grid lines.
    bool LongForm() const;

    void FormMouseDown(Qt::MouseButton Button);
    void HiddenClick();
    void Timer1Timer();
    void Timer2Timer();
    // A key typed on the OK button ("V" the form, "R" the settings).
    void OKButtonKeyPress(char Key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Sizes the panel to the widest line in the form's font and stacks the lines.
    void LayOutFromFont();
    void FormClose();
    void SetPanelBottom(int Bottom);
    void ListSettings();
    bool closed_ = false;
};

// The system line: " " + the running system's name.
std::string GetOSName();
// The physical memory in kilobytes, grouped in thousands, followed by " KB".
std::string MemoryText(uint64_t Kilobytes);

// Runs the about box modally (tests replace it).
extern std::function<int(TAboutBox&)> ExecuteAboutBox;

} // namespace torva
