#pragma once

#include <string_view>

namespace ProjectApp {

// The titles of the task list's two kinds, shown as written.
struct TaskToggle {
    static constexpr std::string_view C_DAILY_TASK = "DAILY TASK";
    static constexpr std::string_view C_Achievement = "ACHIEVEMENT";
};

}  // namespace ProjectApp
