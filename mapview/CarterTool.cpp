/*
 * Links the map window to Carter's depth correction: a click asks for a depth and stores it in
 * CarterObj, whose ShowCorrection later supplies the window title for a position.
 */
#include "mapview/CarterTool.h"

#include <QRadioButton>
#include <QLineEdit>
#include <memory>

#include "data/uCarter.h"
#include "mapview/frmCarter.h"
#include "mapview/frmMap.h"
#include "platform/StringConv.h"

namespace torva {

void CarterMapClick(TMapFrm& Map)
{
    auto form = std::make_unique<TCarterFrm>(&Map);
    CarterFrm = form.get();
    if (TCarterFrm::ShowModal(*form) != QDialog::Accepted || CarterObj == nullptr)
        return;
    // Text that gives no depth leaves both earlier entries in CarterObj unchanged.
    if (const auto depth = CarterDepthFromText(FromQString(form->medDepth->text()))) {
        CarterObj->EnteredDepth = *depth;
        CarterObj->EnteredIsCorrected = form->rbCorrected->isChecked() ? 1 : 0;
    }
}

void ShowCarterCorrection(TMapFrm& Map, double Lon, double Lat)
{
    if (CarterObj == nullptr)
        return;
    Map.setWindowTitle(ToQString(CarterObj->ShowCorrection(Lon, Lat)));
}

} // namespace torva
