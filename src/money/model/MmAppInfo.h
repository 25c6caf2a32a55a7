#pragma once

#include <cstdint>

namespace ProjectApp {

// The money module's record of the player's level; nothing reads it.
class MmAppInfo {
  public:
    static MmAppInfo& Instance() {
        static MmAppInfo instance;
        return instance;
    }

    int32_t Level() const { return m_level; }
    void SetLevel(int32_t level) { m_level = level; }

  private:
    MmAppInfo() = default;
    int32_t m_level = 0;
};

}  // namespace ProjectApp
