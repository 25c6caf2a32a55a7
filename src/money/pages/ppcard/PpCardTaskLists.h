#pragma once

#include "money/config/CustomConfig.h"
#include "money/config/MmConfig.h"

namespace Mm::Scripts::UI::PpCard {

// The money module's settings that build a card's tasks, tips and tip pictures; the built-in
// ones while the module has set none.
struct PpCardTaskLists {
    static const CustomConfig& Config() {
        static const CustomConfig builtIn;
        const CustomConfig* custom = MmConfig::customConfig.get();
        return custom != nullptr ? *custom : builtIn;
    }
};

}  // namespace Mm::Scripts::UI::PpCard
