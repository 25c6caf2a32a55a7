#pragma once

#include <stdexcept>

namespace QuorelCore {

// Raised by the cipher helpers for a key or vector of the wrong form, a
// ciphertext that is not whole blocks, or one that does not decipher.
class CryptographicException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace QuorelCore
