#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::CS609_basicInfo {

// The page constants of the package's btn_lv; the component itself has no class.
class btn_lv : public Toolkit::ButtonPages {};

}  // namespace UI::CS609_basicInfo
