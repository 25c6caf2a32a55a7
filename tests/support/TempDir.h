#pragma once

#include <filesystem>
#include <string_view>

namespace BrixelTest {

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
  public:
    explicit TempDir(std::string_view prefix = "brixel");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace BrixelTest
