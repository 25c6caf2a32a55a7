#pragma once

#include <stdexcept>
#include <string>

namespace Toolkit {

// A bound member or a created object is not of the class the program takes
// it as: the package data and the binding disagree, or the binding did not
// run. The message names the component, the member's index and both kinds.
class CastError : public std::runtime_error {
  public:
    explicit CastError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Toolkit
