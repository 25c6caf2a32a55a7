/*
 * Turns slash-separated resource paths into files under one root folder and gives back text,
 * templates, shaders, fonts or built scene objects. The load methods append candidate extensions
 * to the path and take the first file that fits, while sprites and sounds are passed on to their
 * own loaders, whose caches are cleared from here. A path given to Instantiate goes through
 * LoadText, is parsed into an ObjectTemplate and is then built by the recursive Build. For text,
 * shaders and fonts a missing file gives an empty result, not an exception.
 */
#include "engine/storage/Resources.h"

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AudioClipLoader.h"
#include "engine/storage/SpriteLoader.h"

namespace Engine {
namespace {

// Empty until SetRoot is called; Root reads that as the default folder.
std::optional<std::filesystem::path>& RootSetting() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// Callers probe several extensions in turn, so a missing file returns null without a log line; a
// file that exists but does not open is logged. The error_code overload keeps a failed check from
// throwing.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogConsole::Write(LogType::Error, "[Resources]Cannot read " + file.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "Sprite/Block/star_1" gives "star_1"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Fills an object that already exists, then creates and fills its children depth first.
// Instantiate keeps the root inactive throughout, so a child marked active here does not yet
// become active in the hierarchy.
void Build(const ObjectTemplate& t, SceneObject& object) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(t.position);
    transform.SetLocalEulerAngles(t.rotation);
    transform.SetLocalScale(t.scale);
    transform.SetLayer(t.layer);
    transform.SetSortingOrder(t.sortingOrder);
    for (const auto& entry : t.components) {
        if (Component* component = object.AddComponentByName(entry.type)) {
            component->ApplyTemplateFields(entry.fields);
            // Must follow ApplyTemplateFields: a setting counts as unknown when the component did
            // not read it there.
            for (const std::string& unknown : entry.fields.Unread()) {
                LogConsole::Write(LogType::Warning, "[Resources]" + entry.fields.Where() + ": " +
                                                        entry.type + " has no setting \"" +
                                                        unknown + "\"; ignored");
            }
            component->SetEnabled(entry.enabled);
        }
    }
    for (const ObjectTemplate& childTemplate : t.children) {
        SceneObject* child = SceneObject::Create(childTemplate.name, &object);
        child->SetActive(childTemplate.active);
        Build(childTemplate, *child);
    }
}

}  // namespace

std::filesystem::path Resources::Root() {
    return RootSetting() ? *RootSetting() : std::filesystem::path("resources");
}

// Afterwards a sprite still held and one newly loaded by the same path are two separate objects.
void Resources::UnloadUnusedAssets() {
    SpriteLoader::ClearCache();
    AudioClipLoader::ClearCache();
}

void Resources::SetRoot(std::filesystem::path root) {
    RootSetting() = std::move(root);
    // Assets of another folder are other assets.
    SpriteLoader::ClearCache();
    AudioClipLoader::ClearCache();
}

std::optional<std::filesystem::path> Resources::FindFile(
    std::string_view path, std::initializer_list<const char*> extensions) {
    if (path.empty()) {
        return std::nullopt;
    }
    for (const char* extension : extensions) {
        // The extension is appended, not substituted, so under the default root "a/v1.2" with
        // ".json" gives resources/a/v1.2.json.
        std::filesystem::path file = Root() / (std::string(path) + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    return ReadRegularFile(file);
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    return SpriteLoader::Load(path);
}

AudioClipPtr Resources::LoadAudioClip(std::string_view path) {
    return AudioClipLoader::Load(path);
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    static const std::array<const char*, 4> kExtensions = {".json", ".txt", ".bytes", ""};
    if (path.empty()) {
        return std::nullopt;
    }
    // A candidate that exists but cannot be read does not end the search; the next extension is
    // still tried.
    for (const char* extension : kExtensions) {
        std::filesystem::path file = Root() / (std::string(path) + extension);
        if (std::optional<std::string> text = ReadRegularFile(file)) {
            return TextAsset{LastPart(path), std::string(path), std::move(*text)};
        }
    }
    return std::nullopt;
}

std::optional<ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
    std::optional<TextAsset> asset = LoadText(path);
    if (!asset) {
        return std::nullopt;
    }
    std::string error;
    std::optional<ObjectTemplate> parsed = ObjectTemplate::Parse(asset->text, &error);
    if (!parsed) {
        LogConsole::Write(LogType::Error, "[Resources]Malformed object template " +
                                              std::string(path) + ": " + error);
    }
    return parsed;
}

SceneObject* Resources::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    SceneObject* root = SceneObject::Create(objectTemplate.name + "(Clone)");
    // Built inactive so that no hook runs on a half-made tree.
    root->SetActive(false);
    if (parent != nullptr) {
        // Build sets the local position, rotation and scale afterwards, so the template's values
        // are relative to this parent.
        root->SetParent(parent, false);
    }
    Build(objectTemplate, *root);
    // Taken before SetActive because the hooks it runs can destroy the tree, after which the raw
    // pointer must not be used. The result is then null, so callers must check it even when the
    // template is valid.
    Ref<SceneObject> made(root);
    root->SetActive(objectTemplate.active);
    // A hook may have destroyed the new tree at once.
    return made.Get();
}

SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) {
    std::optional<ObjectTemplate> objectTemplate = LoadTemplate(path);
    return objectTemplate ? Instantiate(*objectTemplate, parent) : nullptr;
}

ShaderPtr Resources::LoadShader(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    for (const char* extension : {".shader", ".txt"}) {
        if (std::optional<std::string> text = ReadFile(Root() / (std::string(path) + extension))) {
            auto shader = std::make_shared<Shader>();
            shader->name = LastPart(path);
            shader->source = std::move(*text);
            return shader;
        }
    }
    return nullptr;
}

FontPtr Resources::LoadFont(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    for (const char* extension : {".ttf", ".otf"}) {
        std::filesystem::path file = Root() / (std::string(path) + extension);
        std::error_code error;
        // Only the file's presence is checked; the content is not opened here, so a damaged font
        // file still gives a Font.
        if (std::filesystem::is_regular_file(file, error)) {
            return std::make_shared<Font>(Font{LastPart(path), std::move(file)});
        }
    }
    return nullptr;
}

}  // namespace Engine
