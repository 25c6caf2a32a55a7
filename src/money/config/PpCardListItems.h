#pragma once

#include <string>

namespace Mm::Scripts {

// One condition line of a PP card's task list.
struct PpCardTaskItemData {
    std::string Title;
    bool IsComplete = false;
};

// One step of a PP card's tips page.
struct PpCardTipsItemData {
    std::string Title;
    std::string Describe;
};

}  // namespace Mm::Scripts
