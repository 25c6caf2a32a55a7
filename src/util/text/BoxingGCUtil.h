#pragma once

#include <any>
#include <cstdint>

namespace QuorelCore {

// One reusable holder per number type, so that handing a number out as "any
// value" does not make a new one per call. Main thread only: use the holder
// before the next call of the same getter.
class BoxingGCUtil {
  public:
    static const std::any& GetInt(int32_t value) { return Store(s_Int, value); }
    static const std::any& GetUInt(uint32_t value) { return Store(s_UInt, value); }
    static const std::any& GetFloat(float value) { return Store(s_Float, value); }
    static const std::any& GetDouble(double value) { return Store(s_Double, value); }

  private:
    // The holder keeps its type, so the value is written in place.
    template <class T>
    static const std::any& Store(std::any& holder, T value) {
        *std::any_cast<T>(&holder) = value;
        return holder;
    }

    static inline std::any s_Int{int32_t{0}};
    static inline std::any s_UInt{uint32_t{0}};
    static inline std::any s_Float{0.0f};
    static inline std::any s_Double{0.0};
};

}  // namespace QuorelCore
