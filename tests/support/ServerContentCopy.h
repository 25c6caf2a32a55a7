#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace BrixelTest {

// A copy of the game's content folders with some documents replaced, for a local game server
// that must hold rows the shipped content does not (small daily limits, a player's country).
class ServerContentCopy {
  public:
    ServerContentCopy() : temp_("brixel-content") {
        const std::filesystem::path source = BRIXEL_SOURCE_DIR;
        std::filesystem::copy(source / "content/config", Config());
        std::filesystem::copy(source / "content/server", Server());
    }

    // Replaces the design table `name` (content/config/{name}.json) with `rows`.
    void SetTable(const std::string& name, const nlohmann::json& rows) {
        Write(Config() / (name + ".json"), rows);
    }
    // Sets one member of the new player's state (content/server/NewPlayer.json).
    void SetNewPlayer(const std::string& key, const nlohmann::json& value) {
        const std::filesystem::path file = Server() / "NewPlayer.json";
        std::ifstream in(file);
        nlohmann::json player = nlohmann::json::parse(in);
        player[key] = value;
        Write(file, player);
    }
    // The server options that read the copy.
    std::vector<std::string> Args() const {
        return {"--content", Config().string(), "--server-content", Server().string()};
    }

  private:
    std::filesystem::path Config() const { return temp_.Path() / "config"; }
    std::filesystem::path Server() const { return temp_.Path() / "server"; }
    static void Write(const std::filesystem::path& file, const nlohmann::json& document) {
        std::ofstream(file, std::ios::trunc) << document.dump(2);
    }

    TempDir temp_;
};

}  // namespace BrixelTest
