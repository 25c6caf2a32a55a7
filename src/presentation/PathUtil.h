#pragma once

#include <string>

namespace QuorelCore {

// Folder operations on the app's data folder. Failures of the file system are logged and leave
// the folder as it is.
class PathUtil {
  public:
    // Creates the folder with its missing parents when it does not exist.
    static void NoExistsCreateDir(const std::string& dir);
    // Deletes the folder with everything in it when it exists, then creates it again, empty.
    static void ClearDir(const std::string& dir);
};

}  // namespace QuorelCore
