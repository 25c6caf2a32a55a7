#pragma once

#include "util/text/TextEncoding.h"

namespace QuorelCore {

// The two text encodings the codecs use by default. Constant-initialised, so
// any thread may use them at any time.
class EncodeConst {
  public:
    static constexpr TextEncoding UTF8{true};
    static constexpr TextEncoding UTF8_NoBOM{false};
};

}  // namespace QuorelCore
