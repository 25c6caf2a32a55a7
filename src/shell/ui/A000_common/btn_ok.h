#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::A000_common {

// The page constants of the package's btn_ok; the component itself has no class.
class btn_ok : public Toolkit::ButtonPages {};

}  // namespace UI::A000_common
