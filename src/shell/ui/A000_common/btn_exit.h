#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::A000_common {

// The page constants of the package's btn_exit; the component itself has no class.
class btn_exit : public Toolkit::ButtonPages {};

}  // namespace UI::A000_common
