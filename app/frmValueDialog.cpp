#include "app/frmValueDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/SpinEdit.h"
#include "platform/MainFrm.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {

std::function<int(QDialog&)> ExecuteSmallDialog = [](QDialog& Dialog) { return Dialog.exec(); };

TValueDialog::TValueDialog(QWidget* Owner, const QString& Caption, const char* EditName, const QString& LabelText,
                           int MinValue, int MaxValue, int Value)
    : QDialog(Owner)
{
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(248, 130);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(8, 8, 232, 72);

    Edit = new TSpinEdit(Panel1, MinValue, MaxValue, Value);
    Edit->setObjectName(EditName);
    Edit->setGeometry(150, 24, 64, 24);

    Label = new QLabel(LabelText, Panel1);
    Label->setObjectName("Label1");
    Label->move(16, 28);
    Label->adjustSize();

    OKBtn = new QPushButton("&Ok", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    OKBtn->setGeometry(40, 92, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });

    CancelBtn = new QPushButton("&Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(132, 92, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void UseMainFontStyle(std::initializer_list<QWidget*> Controls)
{
    const QFont main = MainFrmGeometry().Font();
    for (QWidget* w : Controls) {
        QFont f = w->font();
        f.setBold(main.bold());
        f.setItalic(main.italic());
        f.setUnderline(main.underline());
        f.setStrikeOut(main.strikeOut());
        w->setFont(f);
    }
}

void TValueDialog::UseMainFontStyle()
{
    torva::UseMainFontStyle({Label, OKBtn, CancelBtn});
    Label->adjustSize();
}

void TValueDialog::LayOutByLabel()
{
    Edit->move(2 * Label->x() + Label->width(), Edit->y());
    Panel1->resize(Edit->x() + Edit->width() + Label->x(), Panel1->height());
    setFixedSize(2 * Panel1->x() + Panel1->width(), height());
}

void TValueDialog::OKBtnClick()
{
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
