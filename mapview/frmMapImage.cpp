// Saving and copying the map image: the picture of MapImage as it is on the screen.
#include <QApplication>
#include <QClipboard>

#include "core/uSaveName.h"
#include "core/uLanguage.h"
#include "mapview/frmMap.h"
#include "platform/CommonDialogs.h"
#include "platform/Image.h"
#include "platform/ImageFile.h"
#include "platform/Messages.h"
#include "platform/RunError.h"
#include "platform/WindowHold.h"

namespace torva {
namespace {

constexpr int SaveMapTitle = 65224; // "Save Map As"
constexpr int BitmapFilter = 1;

} // namespace

void TMapFrm::SaveMapImage()
{
    // The save dialog runs the event loop: a close meanwhile is done after the save.
    const TWindowWork work(*this);
    TSaveDialog& dialog = MainDialogs().SaveDialog1;
    dialog.Title = LoadStr(SaveMapTitle);
    dialog.Filter = "Windows bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg";
    // The chosen filter decides the format; a typed extension is kept as it is.
    const std::string name = ChooseSaveName(
        dialog, [](const TSaveDialog& d) { return std::string(d.FilterIndex == BitmapFilter ? "bmp" : "jpg"); });
    if (name.empty())
        return;
    const bool bitmap = dialog.FilterIndex == BitmapFilter;
    MapCanvas->Release();
    try {
        SaveImageFile(name, MapImage->Picture(), bitmap ? TImageFileFormat::Bitmap : TImageFileFormat::Jpeg,
                      TJpegOptions{100, true});
        SavedUnder(dialog, name);
    } catch (const EInOutError& error) {
        // Said here: the save ends, nothing is left at the name.
        ShowMessage(error.what());
    }
}

void TMapFrm::CopyMapToClipboard()
{
    MapCanvas->Release();
    QApplication::clipboard()->setImage(MapImage->Picture());
}

} // namespace torva
