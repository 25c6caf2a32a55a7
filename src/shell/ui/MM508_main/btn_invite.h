#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM508_main {

// The page constants of the package's btn_invite; the component itself has no class.
class btn_invite : public Toolkit::ButtonPages {};

}  // namespace UI::MM508_main
