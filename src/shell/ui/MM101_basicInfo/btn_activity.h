#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM101_basicInfo {

// The page constants of the package's btn_activity; the component itself has no class.
class btn_activity : public Toolkit::ButtonPages {};

}  // namespace UI::MM101_basicInfo
