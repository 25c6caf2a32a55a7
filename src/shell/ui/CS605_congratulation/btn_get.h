#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::CS605_congratulation {

// The page constants of the package's btn_get; the component itself has no class.
class btn_get : public Toolkit::ButtonPages {};

}  // namespace UI::CS605_congratulation
