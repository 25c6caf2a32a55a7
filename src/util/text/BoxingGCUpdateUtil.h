#pragma once

#include <any>
#include <array>

namespace QuorelCore {

// The argument list of a per-frame method called by reflection, reused every
// frame so that calling it makes no new list. Main thread only.
class BoxingGCUpdateUtil {
  public:
    using Params = std::array<std::any, 1>;

    // Stores the engine's scaled frame time of the current frame in s_Float
    // and returns s_UpdateParam, the list that holds it.
    static const Params& GetDeltaTimeParam();

    static const std::any& Float() { return s_Float; }

  private:
    static inline Params s_UpdateParam{std::any(0.0f)};
    static inline std::any& s_Float = s_UpdateParam[0];
};

}  // namespace QuorelCore
