/*
 * Prompts for a replacement directory and hands back only one that existed when OK was pressed.
 * AskTempDirectory builds the dialog, runs it through ExecuteSmallDialog and reads Edit1 after
 * acceptance. The constructor creates the controls first, then sets their font styles, and
 * measures and lays them out last, because the sizes depend on the fonts.
 */
#include "app/frmTempDir.h"

#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/MainForm.h"
#include "app/frmValueDialog.h"
#include "platform/CommonDialogs.h"
#include "platform/Messages.h"
#include "platform/ScreenPlace.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

namespace {

// The size that shows every line of a memo that does not wrap, without scrolling.
QSize TextSize(const QPlainTextEdit& Memo)
{
    const QFontMetricsF metrics(Memo.font());
    qreal width = 0;
    const QStringList lines = Memo.toPlainText().split('\n');
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Margin and frame count on both sides: a document margin of 4 and a frame of 1 give 2 * (4 +
    // 1) = 10. The cursor width is added to the widest line because the cursor can stand after its
    // last character.
    const int around = 2 * (int(std::ceil(Memo.document()->documentMargin())) + Memo.frameWidth());
    return {int(std::ceil(width)) + Memo.cursorWidth() + around,
            int(std::ceil(metrics.lineSpacing() * lines.size())) + around};
}

} // namespace

TTempDirFrm::TTempDirFrm(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Windows Temp Directory Dialog");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // This rectangle and the button positions below are provisional: the layouts in LayOutFromFont
    // replace them.
    Panel1 = CreatePanel1(this, QRect(8, 8, 308, 140));
    CreateOkCancel(this, 76, 172, 162, [this] { OKBtnClick(); }, OKBtn, CancelBtn);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    // Sized to show its lines whole (LayOutFromFont): nothing to scroll.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText("The directory used for temporary storage does not \n"
                        "exist. You should upgrade your system to correct this. \n"
                        "In the meantime, please enter a directory to use.");

    Label1 = new QLabel("Temporary Directory :", Panel1);
    Label1->setObjectName("Label1");

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName("Edit1");

    BrowseBtn = new QPushButton("&Browse", Panel1);
    BrowseBtn->setObjectName("BrowseBtn");
    connect(BrowseBtn, &QPushButton::clicked, this, Reported([this] { BrowseBtnClick(); }));

    // Must come before the layout, since a bold label or button needs more width.
    FormCreate();
    LayOutFromFont();
}

void TTempDirFrm::LayOutFromFont()
{
    // Fixed before the layouts are built, so the panel and the dialog take their size from the
    // whole text.
    Memo1->setFixedSize(TextSize(*Memo1));

    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(8, 8, 8, 8);
    panel->addWidget(Memo1);
    panel->addSpacing(6);
    panel->addWidget(Label1);
    auto* directory = new QHBoxLayout;
    directory->addWidget(Edit1, 1);
    directory->addWidget(BrowseBtn);
    panel->addLayout(directory);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();

    auto* form = new QVBoxLayout(this);
    // Holds the dialog at its layout's size hint, so it follows the contents and the user cannot
    // resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->setContentsMargins(8, 8, 8, 8);
    form->setSpacing(16);
    form->addWidget(Panel1);
    form->addLayout(buttons);

    // Polishing settles the style and fonts, and activating computes the layout now instead of at
    // the first show. Without this, the centring below would work from a size that is not yet
    // final.
    ensurePolished();
    form->activate();
    CentreOnScreen(*this);
}

void TTempDirFrm::FormCreate()
{
    // Memo1 and Edit1 are left out and keep their own font style.
    UseMainFontStyle({Label1, OKBtn, CancelBtn, BrowseBtn});
}

void TTempDirFrm::BrowseBtnClick()
{
    // A folder is wanted; the main window's open dialog keeps its own settings.
    TOpenDialog folder;
    folder.Title = "Temporary Directory";
    folder.ChooseFolder = true;
    // Browsing starts from what is typed so far. Cancelling leaves Edit1 as it was, and a chosen
    // folder is checked only when OK is pressed.
    folder.InitialDir = FromQString(Edit1->text().trimmed());
    if (folder.Execute())
        Edit1->setText(ToQString(folder.FileName));
}

void TTempDirFrm::OKBtnClick()
{
    const QString dir = Edit1->text().trimmed();
    // The empty test is needed because QDir takes an empty path as the current directory, which
    // would pass as existing. A path that names a file fails too.
    if (dir.isEmpty() || !QDir(dir).exists()) {
        ShowMessage("The directory \"" + FromQString(dir) + "\" does not exist");
        Edit1->setFocus();
        return;
    }
    // The trimmed text goes back into the field because AskTempDirectory reads the result from
    // there: " /tmp " is returned as "/tmp".
    Edit1->setText(dir);
    accept();
}

std::optional<std::string> AskTempDirectory()
{
    // The owner is only the parent window; the unique_ptr deletes the dialog on both return paths,
    // after the text has been copied out.
    const auto dialog = std::make_unique<TTempDirFrm>(MainFrm);
    if (ExecuteSmallDialog(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return FromQString(dialog->Edit1->text());
}

} // namespace torva
