#pragma once

// The module and screen bases by name only, for the headers that declare their makers: the
// registration tables hand made modules and screens on without seeing their classes.
namespace QuorelCore {
class BaseCtrl;
class BaseModel;
class BaseUI;
class BaseUICtrl;
}  // namespace QuorelCore
