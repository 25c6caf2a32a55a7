#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM509_exitToRetain {

// The earn button's page names; the popup uses it as a plain button, so no class is bound for it.
struct btn_earnCoin : Toolkit::ButtonPages {};

}  // namespace UI::MM509_exitToRetain
