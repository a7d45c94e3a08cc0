/*
 * Supplies the common parts of the small modal dialogs: panel, button pair, font styling and the
 * replaceable function that runs them. TValueDialog combines these around one spin edit. Its
 * constructor gives fixed positions; a caller that wants them fitted to the label calls
 * UseMainFontStyle first and LayOutByLabel after it, then Execute.
 */
#include "app/frmValueDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/SpinEdit.h"
#include "platform/MainFrm.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

// Callers go through this variable on every show, so replacing it affects dialogs that already
// exist.
std::function<int(QDialog&)> ExecuteSmallDialog = [](QDialog& Dialog) { return Dialog.exec(); };

TValueDialog::TValueDialog(QWidget* Owner, const QString& Caption, const char* EditName, const QString& LabelText,
                           int MinValue, int MaxValue, int Value)
    : QDialog(Owner)
{
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(248, 130);

    Panel1 = CreatePanel1(this, QRect(8, 8, 232, 72));

    Edit = new TSpinEdit(Panel1, MinValue, MaxValue, Value);
    Edit->setObjectName(EditName);
    Edit->SetTakes(FromQString(LabelText.trimmed()), false);
    Edit->setGeometry(150, 24, 64, 24);

    Label = new QLabel(LabelText, Panel1);
    Label->setObjectName("Label1");
    Label->move(16, 28);
    Label->adjustSize();

    CreateOkCancel(this, 40, 132, 92, [this] { OKBtnClick(); }, OKBtn, CancelBtn);
}

void UseMainFontStyle(std::initializer_list<QWidget*> Controls)
{
    const QFont main = MainFrmGeometry().Font();
    for (QWidget* w : Controls) {
        // Starts from the control's own font, so only the four style attributes change.
        QFont f = w->font();
        f.setBold(main.bold());
        f.setItalic(main.italic());
        f.setUnderline(main.underline());
        f.setStrikeOut(main.strikeOut());
        w->setFont(f);
    }
}

QFrame* CreatePanel1(QDialog* Dialog, const QRect& Geometry)
{
    auto* panel = new QFrame(Dialog);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(Geometry);
    return panel;
}

void CreateOkCancel(QDialog* Dialog, int OkX, int CancelX, int Y, std::function<void()> OkClick,
                    QPushButton*& OKBtn, QPushButton*& CancelBtn)
{
    // The new buttons are stored straight into the caller's pointers, which are therefore valid
    // before any click can arrive.
    OKBtn = new QPushButton("&Ok", Dialog);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    OKBtn->setGeometry(OkX, Y, 75, 25);
    QObject::connect(OKBtn, &QPushButton::clicked, Dialog, Reported(std::move(OkClick)));

    CancelBtn = new QPushButton("&Cancel", Dialog);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(CancelX, Y, 75, 25);
    QObject::connect(CancelBtn, &QPushButton::clicked, Dialog, &QDialog::reject);
}

void TValueDialog::UseMainFontStyle()
{
    // The qualifier is required: inside the class the plain name finds this member, which takes no
    // arguments.
    torva::UseMainFontStyle({Label, OKBtn, CancelBtn});
    // The label does not grow with its font by itself, and LayOutByLabel relies on its width.
    Label->adjustSize();
}

void TValueDialog::LayOutByLabel()
{
    // The label's left margin is reused as the gap and the right margin. With the label at 16 and
    // 100 wide, the edit moves to 132, the panel becomes 132 + 64 + 16 = 212 wide and the dialog 2
    // * 8 + 212 = 228.
    Edit->move(2 * Label->x() + Label->width(), Edit->y());
    Panel1->resize(Edit->x() + Edit->width() + Label->x(), Panel1->height());
    setFixedSize(2 * Panel1->x() + Panel1->width(), height());
}

void TValueDialog::OKBtnClick()
{
    // The dialog is accepted only after the edit has taken its text, so a caller never gets OK
    // with a refused entry.
    if (!Edit->Exit()) {
        ShowMessage("'" + FromQString(Edit->text()) + "' is not a valid integer value");
        Edit->setFocus();
        return;
    }
    accept();
}

bool TValueDialog::Execute()
{
    return ExecuteSmallDialog(*this) == QDialog::Accepted;
}

} // namespace torva
