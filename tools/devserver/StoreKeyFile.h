#pragma once

#include <filesystem>
#include <string>

namespace DevServer {

// The key the simulated store signs purchase tokens under and this server checks them with
// ("store-signing.key": 64 hex digits on one line). It is the server's own setting, made once per
// build folder beside the certificates and never committed; the game does not hold it.
class StoreKeyFile {
  public:
    static constexpr const char* FileName = "store-signing.key";

    // Writes a fresh random key into `dir` (readable by its owner only) unless one is there.
    static bool Make(const std::filesystem::path& dir, std::string& fault);
    // The key in `file`; empty, with `fault`, when the file is missing or holds no key.
    static std::string Read(const std::filesystem::path& file, std::string& fault);
};

}  // namespace DevServer
