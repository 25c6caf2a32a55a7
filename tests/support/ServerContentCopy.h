#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace BrixelTest {

// The local game server's content folder copied to a folder of its own, its operation
// configuration merged with the test's patch, so that a test sets the numbers it needs without
// touching the content the game is played with. Start the server with Args() as extra arguments.
class ServerContentCopy {
  public:
    explicit ServerContentCopy(const nlohmann::json& confPatch) : dir_("brixel-content") {
        const std::filesystem::path source =
            std::filesystem::path(BRIXEL_SOURCE_DIR) / "content" / "server";
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            std::filesystem::copy_file(entry.path(), dir_.Path() / entry.path().filename());
        }
        const std::filesystem::path conf = dir_.Path() / "Conf.json";
        nlohmann::json merged = nlohmann::json::parse(std::ifstream(conf));
        merged.merge_patch(confPatch);
        std::ofstream(conf, std::ios::trunc) << merged.dump(2);
    }

    std::vector<std::string> Args() const { return {"--server-content", dir_.Path().string()}; }

  private:
    TempDir dir_;
};

}  // namespace BrixelTest
