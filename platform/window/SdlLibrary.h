#pragma once

#include <cstdint>
#include <string>

namespace Window {

// Holds SDL subsystems (and the font library) for its lifetime. SDL counts
// its users, so several holders may overlap.
class SdlLibrary {
  public:
    enum class Parts { Fonts, VideoAndFonts };
    explicit SdlLibrary(Parts parts);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Ok() const { return ok_; }
    // Why it failed, when it did.
    const std::string& Error() const { return error_; }

    // Whether the environment names a display ($DISPLAY or $WAYLAND_DISPLAY).
    static bool DisplayNamed();

  private:
    std::uint32_t subsystems_ = 0;
    bool fonts_ = false;
    bool ok_ = false;
    std::string error_;
};

}  // namespace Window
