#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the session models that the registration tables hand to
// the module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseModel> MakeInfoModel();
std::unique_ptr<QuorelCore::BaseModel> MakeLoginModel();

}  // namespace ProjectApp
