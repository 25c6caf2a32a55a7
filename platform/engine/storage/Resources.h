#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/AudioClip.h"
#include "engine/render/Font.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/storage/TextAsset.h"

namespace Engine {

class SceneObject;

// The built-in resource folder. Paths are relative to the root, use '/', and
// leave out the extension ("Preset/VersionMgr/AppInfo").
class Resources {
  public:
    // Default: "resources" under the working directory.
    static std::filesystem::path Root();
    // Drops the cached pictures and sounds; those still held stay alive with their holders.
    static void UnloadUnusedAssets();
    static void SetRoot(std::filesystem::path root);

    // The first of path + each extension (in order) that is a regular file.
    static std::optional<std::filesystem::path> FindFile(
        std::string_view path, std::initializer_list<const char*> extensions);
    // The whole file; null when it is not a readable regular file.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // A sprite ("Sprite/Block/star_1"): a PNG picture, or a description
    // (see SpriteLoader). Loaded once per path and shared; a missing or bad
    // one logs a warning and gives a magenta placeholder.
    static SpritePtr LoadSprite(std::string_view path);
    // A sound ("Audio/bgm_MainScene"): a WAV file or a description (see
    // AudioClipLoader). A missing or bad one logs a warning and gives a
    // silent clip of length 0.
    static AudioClipPtr LoadAudioClip(std::string_view path);

    // Tries path + ".json", ".txt", ".bytes", then the path as given; null
    // when none is a readable file.
    static std::optional<TextAsset> LoadText(std::string_view path);
    // The text asset read as an object template. Null when missing (no log)
    // or malformed (an error line names the path and the fault).
    static std::optional<ObjectTemplate> LoadTemplate(std::string_view path);

    // Builds the template's tree under `parent` (a root when null), whole,
    // before any hook runs; then, if active, Awake and OnEnable run parent
    // first. The root is named after the template with "(Clone)" appended, as
    // the engine did. Unknown component types are logged and left out.
    static SceneObject* Instantiate(const ObjectTemplate& objectTemplate,
                                    SceneObject* parent = nullptr);
    // LoadTemplate then Instantiate; null when the template does not load.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

    // A shader (path + ".shader" or ".txt"): its source text. Null when
    // missing (no log).
    static ShaderPtr LoadShader(std::string_view path);
    // A font (path + ".ttf" or ".otf"): the file a text renderer opens. Null
    // when missing (no log).
    static FontPtr LoadFont(std::string_view path);
};

}  // namespace Engine
