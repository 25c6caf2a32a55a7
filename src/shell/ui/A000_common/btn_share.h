#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::A000_common {

// The page constants of the package's btn_share; the component itself has no class.
class btn_share : public Toolkit::ButtonPages {};

}  // namespace UI::A000_common
