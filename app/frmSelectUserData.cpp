// The chart-definition dialog's user-data page: one row per loaded data set (name,
// colour, symbol, display switch, remove box), and removing a data set.
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>

#include "app/DialogControls.h"
#include "app/UserDataSlots.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uUserData.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

void TSelectFrm::ConnectUserDataRows()
{
    for (int n = 1; n <= UserDataLayerCount; ++n) {
        auto* remove = findChild<QCheckBox*>("cbDelete" + QString::number(n));
        connect(remove, &QCheckBox::clicked, this, Reported([this, remove] { cbDeleteClick(remove); }));
    }
}

void TSelectFrm::FillUserData()
{
    for (int n = 1; n <= UserDataLayerCount; ++n)
        FillUserRow(n);
    const bool any = AnyUserDataSlotUsed();
    for (QLabel* head : {lblUserStyle, lblUserDisplay, lblUserDelete})
        head->setVisible(any);
    if (any) {
        lblUserColour->setText("Colour");
        lblUserColour->adjustSize();
        lblUserColour->move(220, lblUserColour->y());
        return;
    }
    const QString none = "Currently there are no datasets specified";
    lblUserColour->setText(none);
    lblUserColour->adjustSize();
    lblUserColour->move((pUserData->width() - lblUserColour->fontMetrics().horizontalAdvance(none)) / 2,
                        lblUserColour->y());
}

// Row n shows slot n's data set, or nothing when the slot is empty.
void TSelectFrm::FillUserRow(int n)
{
    const QString q = QString::number(n);
    auto* label = findChild<QLabel*>("lblUser" + q);
    auto* colour = findChild<TColourPanel*>("pUser" + q);
    auto* style = findChild<TStylePanel*>("psUser" + q);
    auto* display = findChild<QCheckBox*>("cbUser" + q);
    auto* remove = findChild<QCheckBox*>("cbDelete" + q);
    const QSignalBlocker b1(display), b2(remove);
    remove->setChecked(false);
    const bool used = UserDataSlotUsed(n);
    for (QWidget* control : std::initializer_list<QWidget*>{label, colour, style, display, remove})
        control->setVisible(used);
    if (!used) {
        label->clear();
        display->setChecked(false);
        return;
    }
    const tLineObj& layer = CurrentChart->UserData[size_t(n)];
    const std::string file = UserDataFiles[size_t(n)] ? UserDataFiles[size_t(n)]->FileName : "";
    label->setText(QFileInfo(ToQString(file)).completeBaseName());
    colour->SetColour(layer.Colour);
    DrawSymbolSample(style, layer);
    display->setChecked(layer.Visible != 0);
}

void TSelectFrm::cbDeleteClick(QObject* Sender)
{
    const int n = UserDataSlotOf(FromQString(Sender->objectName()));
    if (n == 0)
        return;
    // The removal stands whatever ends the dialog, so the copy that Cancel restores
    // moves its data sets' layers the same way.
    RemoveUserDataSlot(n, {CurrentChart, FBackupChart.get()});
    FillUserData();
}

} // namespace torva
