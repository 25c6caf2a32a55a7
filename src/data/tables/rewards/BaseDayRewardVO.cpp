/*
 * Turns a daily task row into its display text and checks the rows such text is built from. The
 * task type decides how many info entries go into the text, and Validate requires the entries
 * accordingly.
 */
#include "data/tables/rewards/BaseDayRewardVO.h"

#include "data/config/VOCheck.h"
#include "util/text/TextFormat.h"

namespace ProjectApp::Data {

using QuorelCore::TextFormat;
using QuorelCore::Data::VOCheck;

// Colour 1 and any unknown number give "blue". The views refer to string literals, so they stay
// valid for the whole run.
std::string_view BaseDayRewardVO::ColourName(int32_t colour) {
    switch (colour) {
        case 2:
            return "green";
        case 3:
            return "yellow";
        case 4:
            return "purple";
        case 5:
            return "red";
        default:
            return "blue";
    }
}

// The placeholders of the localised text must suit the type: a colour task passes the goal and a
// colour name, a combo task two numbers, and the others the goal alone.
std::string BaseDayRewardVO::FormatDescription(std::string_view localised) const {
    switch (daytaskType) {
        case TypeColour:
            return TextFormat::Of(localised, Info(0), ColourName(Info(1)));
        case TypeCombo:
            return TextFormat::Of(localised, Info(0), Info(1));
        default:
            return TextFormat::Of(localised, Info(0));
    }
}

void BaseDayRewardVO::Validate(const std::vector<const BaseDayRewardVO*>& rows) {
    using Field = BaseDayRewardVOField;
    VOCheck::AtLeastRows(rows, 1);
    // Each pointer is dereferenced at once, so the list must not contain null.
    for (const BaseDayRewardVO* row : rows) {
        const auto at = static_cast<std::size_t>(row->index);
        // The range check relies on TypeGoal being the lowest type number and TypeCombo the
        // highest.
        VOCheck::Within(row->daytaskType, TypeGoal, TypeCombo, at, Field::daytaskType);
        VOCheck::That(!row->daytaskDec.empty(), at, Field::daytaskDec, "needs a description key");
        const std::size_t needed = row->daytaskType == TypeCombo ? 2 : 1;
        VOCheck::That(row->daytaskCompleteinfo.size() >= needed, at, Field::daytaskCompleteinfo,
                      "needs the goal, and for a combo task the clear size");
    }
}

}  // namespace ProjectApp::Data
