#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Whether a folder may serve as the persistent data folder. The game empties folders inside it
// (after a version change), so a folder that holds more than the game's own files, such as the
// file-system root or the user's home, is refused.
class DataFolderGuard {
  public:
    // Empty when the folder may be used; otherwise why not, for the user. A lone "~" (a tilde
    // the shell did not expand) counts as the home folder.
    static std::string Refusal(const std::filesystem::path& folder);
};

}  // namespace Engine
