#pragma once
// The temporary-directory dialog, shown when the system's temporary directory does
// not exist: the user types or browses for a directory to use instead.
#include <QDialog>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace torva {

class TTempDirFrm : public QDialog {
    Q_OBJECT
public:
    explicit TTempDirFrm(QWidget* Owner);

    QFrame* Panel1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit1;
    QLabel* Label1;
    QPushButton* BrowseBtn;

    void FormCreate();
    // The main window's open dialog (asking before a new name); the chosen name
    // goes into Edit1.
    void BrowseBtnClick();
    // Accepts an existing directory; anything else gets a message and the dialog
    // stays open.
    void OKBtnClick();

private:
    // The memo as large as its lines at its font, the label, field and button below
    // it, OK and Cancel centred below the panel; the dialog as large as that, on the
    // centre of the screen.
    void LayOutFromFont();
};

// The prompt GetTempDirectory shows (installed by the main window): the directory
// typed on OK, nothing on Cancel.
std::optional<std::string> AskTempDirectory();

} // namespace torva
