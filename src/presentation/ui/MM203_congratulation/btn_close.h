#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM203_congratulation {

// The page constants of the package's btn_close; the component itself has no class.
class btn_close : public Toolkit::ButtonPages {};

}  // namespace UI::MM203_congratulation
