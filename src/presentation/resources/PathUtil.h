#pragma once

#include <string>

namespace QuorelCore {

// The app's folders and the directory operations on them. Every folder path ends with "/".
// Failures of the file system are logged and leave the folder as it is.
class PathUtil {
  public:
    // The platform's persistent data folder.
    static std::string RawDataPath();
    // The working folder of the app.
    static std::string ProjectPath();
    // The raw files shipped inside the app package: "StreamingAssets" in the resource folder.
    static std::string StreamingAssetsPath();
    // In develop mode the shipped raw files; otherwise the persistent data folder in the editor,
    // on a phone, as the Windows player or in the macOS editor, and nothing elsewhere.
    static std::string DataPath();
    // "www/" + the platform's name + "/" (empty name on a platform without one).
    static std::string PlatformSubDataPath();
    static std::string PlatformDataPath();
    static std::string FileProtoStreamingAssetsPath();
    static std::string FileProtoPlatformDataPath();

    // Creates the folder with its missing parents when it does not exist.
    static void NoExistsCreateDir(const std::string& dir);
    // Deletes the folder with everything in it when it exists, then creates it again, empty.
    static void ClearDir(const std::string& dir);
    // ClearDir of the folder that holds the path.
    static void ClearPath(const std::string& path);
};

}  // namespace QuorelCore
