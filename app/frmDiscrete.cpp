/*
 * Asks for a band width in metres and converts it to and from a menu caption. The two caption
 * functions are a pair: a change to the format in one needs the matching change in the other.
 */
#include "app/frmDiscrete.h"

#include <cstdio>
#include <memory>

#include "app/SpinEdit.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"

namespace torva {

TDiscreteFrm::TDiscreteFrm(QWidget* Owner)
    : TValueDialog(Owner, "Discrete Gradation Dialog", "seBand", "Band width (Metres) ", 1, 5000, 10)
{
    seBand = Edit;
    Label1 = Label;
    FormCreate();
}

void TDiscreteFrm::FormCreate()
{
    UseMainFontStyle();
    LayOutByLabel();
}

std::optional<uint16_t> AskDiscreteBand(QWidget* Owner, std::optional<int> Band)
{
    const auto dialog = std::make_unique<TDiscreteFrm>(Owner);
    if (Band)
        dialog->seBand->SetValue(*Band);
    if (!dialog->Execute())
        return std::nullopt;
    // The dialog's range ends at 5000, well inside 16 bits.
    return static_cast<uint16_t>(dialog->seBand->value());
}

std::string DiscreteGradationCaption(int Band)
{
    char caption[48];
    std::snprintf(caption, sizeof caption, "&Discrete Gradation [%dm]", Band);
    return caption;
}

std::optional<int> DiscreteBandFromCaption(const std::string& Caption)
{
    const size_t open = Caption.find('[');
    if (open == std::string::npos || Caption.size() < open + 3)
        return std::nullopt;
    // The 3 stands for "[" and the closing "m]": for "[50m]" the length is 5 - 3 = 2, giving "50".
    const std::string number = Caption.substr(open + 1, Caption.size() - open - 3);
    if (number.empty())
        return std::nullopt;
    try {
        return StrToInt(number);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

} // namespace torva
