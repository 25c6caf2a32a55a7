#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::CS603_gameWindows {

// The page constants of the package's btn_help; the component itself has no class.
class btn_help : public Toolkit::ButtonPages {};

}  // namespace UI::CS603_gameWindows
