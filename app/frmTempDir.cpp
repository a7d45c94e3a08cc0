#include "app/frmTempDir.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "app/MainForm.h"
#include "app/frmValueDialog.h"
#include "platform/CommonDialogs.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {

TTempDirFrm::TTempDirFrm(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Windows Temp Directory Dialog");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(324, 198);

    Panel1 = CreatePanel1(this, QRect(8, 8, 308, 140));
    CreateOkCancel(this, 76, 172, 162, [this] { OKBtnClick(); }, OKBtn, CancelBtn);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText("The directory used for temporary storage does not \n"
                        "exist. You should upgrade your system to correct this. \n"
                        "In the meantime, please enter a directory to use.");
    Memo1->setGeometry(8, 8, 292, 64);

    Label1 = new QLabel("Temporary Directory :", Panel1);
    Label1->setObjectName("Label1");
    Label1->move(8, 84);
    Label1->adjustSize();

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 104, 208, 24);

    BrowseBtn = new QPushButton("&Browse", Panel1);
    BrowseBtn->setObjectName("BrowseBtn");
    BrowseBtn->setGeometry(224, 104, 75, 25);
    connect(BrowseBtn, &QPushButton::clicked, this, [this] { BrowseBtnClick(); });

    FormCreate();
}

void TTempDirFrm::FormCreate()
{
    UseMainFontStyle({Label1, OKBtn, CancelBtn, BrowseBtn});
    Label1->adjustSize();
}

void TTempDirFrm::BrowseBtnClick()
{
    // A folder is wanted; the main window's open dialog keeps its own settings.
    TOpenDialog folder;
    folder.Title = "Temporary Directory";
    folder.ChooseFolder = true;
    folder.InitialDir = FromQString(Edit1->text().trimmed());
    if (folder.Execute())
        Edit1->setText(ToQString(folder.FileName));
}

void TTempDirFrm::OKBtnClick()
{
    const QString dir = Edit1->text().trimmed();
    if (dir.isEmpty() || !QDir(dir).exists()) {
        ShowMessage("The directory \"" + FromQString(dir) + "\" does not exist");
        Edit1->setFocus();
        return;
    }
    Edit1->setText(dir);
    accept();
}

std::optional<std::string> AskTempDirectory()
{
    const auto dialog = std::make_unique<TTempDirFrm>(MainFrm);
    if (ExecuteSmallDialog(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return FromQString(dialog->Edit1->text());
}

} // namespace torva
