#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM307_contactUs {

// The page constants of the package's btn_line; the component itself has no class.
class btn_line : public Toolkit::ButtonPages {};

}  // namespace UI::MM307_contactUs
