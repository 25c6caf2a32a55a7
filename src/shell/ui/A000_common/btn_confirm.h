#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::A000_common {

// The page constants of the package's btn_confirm; the component itself has no class.
class btn_confirm : public Toolkit::ButtonPages {};

}  // namespace UI::A000_common
