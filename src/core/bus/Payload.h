#pragma once

#include <any>

namespace QuorelCore {

// One dynamically typed message payload: a boxed number or flag, a text, a
// record, or nothing (an empty value).
using Payload = std::any;

}  // namespace QuorelCore
