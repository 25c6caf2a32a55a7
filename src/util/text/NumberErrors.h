#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace QuorelCore {

// The error kinds the number types raise, shaped after the original platform's
// exception family so that a caller can tell a bad argument from an overflow.

// An argument was invalid; ParamName() names it.
class ArgumentException : public std::invalid_argument {
  public:
    ArgumentException(std::string paramName, const std::string& message)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

  private:
    std::string paramName_;
};

// A required argument was absent.
class ArgumentNullException : public ArgumentException {
  public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException(paramName, "Value cannot be null. Parameter name: " + paramName) {}
};

// An argument was outside the values the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
  public:
    explicit ArgumentOutOfRangeException(std::string paramName)
        : ArgumentException(paramName,
                            "Specified argument was out of the range of valid values. Parameter "
                            "name: " +
                                paramName) {}
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : ArgumentException(std::move(paramName), message) {}
};

// An index outside an array or text.
class IndexOutOfRangeException : public std::out_of_range {
  public:
    IndexOutOfRangeException() : std::out_of_range("Index was outside the bounds of the array.") {}
};

// Arithmetic errors: division by zero and results that do not fit.
class ArithmeticException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DivideByZeroException : public ArithmeticException {
  public:
    DivideByZeroException() : ArithmeticException("Attempted to divide by zero.") {}
    explicit DivideByZeroException(const std::string& message) : ArithmeticException(message) {}
};

class OverflowException : public ArithmeticException {
  public:
    using ArithmeticException::ArithmeticException;
};

}  // namespace QuorelCore
