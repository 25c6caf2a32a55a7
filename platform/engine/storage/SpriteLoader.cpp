/*
 * Loads sprites by resource path and keeps one shared object per path. Load looks in the cache
 * first; on a miss, Read finds a PNG or a JSON description through Resources and builds the sprite
 * from it. The helpers report bad input by throwing Failure, which Load catches, logs and answers
 * with a placeholder. Only successful reads enter the cache.
 */
#include "engine/storage/SpriteLoader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/LogConsole.h"
#include "engine/render/ColorUtility.h"
#include "engine/storage/Resources.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// The std::less<> comparator lets find take a string_view without building a std::string.
std::map<std::string, SpritePtr, std::less<>>& Cache() {
    static std::map<std::string, SpritePtr, std::less<>> cache;
    return cache;
}

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The bytes from at to at + 3 must exist; ReadPngSize checks the length before calling.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast stops a negative char from spreading its sign bits over the value. The bytes 0,
        // 0, 1, 44 give 1 * 256 + 44 = 300.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Failure {
    std::string why;
};

// The picture's size from its header.
Vector2 PngSizeOf(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Resources::ReadFile(file);
    int width = 0;
    int height = 0;
    if (!bytes || !SpriteLoader::ReadPngSize(*bytes, width, height)) {
        throw Failure{file.filename().string() + " is not a PNG picture"};
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

float PositiveNumber(const Json& doc, const char* key, float fallback) {
    // An absent key gives the fallback, but a key present with null, text, 0 or a negative number
    // fails the whole sprite.
    if (!doc.contains(key)) {
        return fallback;
    }
    if (!doc[key].is_number() || doc[key].get<double>() <= 0) {
        throw Failure{std::string("\"") + key + "\" must be a number above 0"};
    }
    return doc[key].get<float>();
}

Color ColorOf(const Json& value) {
    Color color;
    if (value.is_string() && ColorUtility::TryParseHtmlString(value.get<std::string>(), color)) {
        return color;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1 for arrays of three: [1, 0.5, 0] becomes (1, 0.5, 0, 1). The numbers
        // are not clamped.
        float parts[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                throw Failure{"\"color\" must be \"#RRGGBB[AA]\" or 3 or 4 numbers"};
            }
            parts[i] = value[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    throw Failure{"\"color\" must be \"#RRGGBB[AA]\" or 3 or 4 numbers"};
}

Sprite FromDescription(std::string_view path, const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so it can be reported
    // as a Failure like the other faults.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw Failure{"the description is not a JSON object"};
    }
    Sprite sprite(LastPart(path), {100, 100});
    if (doc.contains("image")) {
        if (!doc["image"].is_string()) {
            throw Failure{"\"image\" must be a resource path"};
        }
        sprite.image = doc["image"].get<std::string>();
        // The image path carries its own extension, unlike a sprite path, so the only suffix to
        // try is the empty one.
        std::optional<std::filesystem::path> file = Resources::FindFile(sprite.image, {""});
        if (!file) {
            throw Failure{"its image " + sprite.image + " is missing"};
        }
        // The PNG header is read unless both sizes are given. For a 72 x 36 picture with only
        // "width": 144, the size becomes 144 x 36.
        if (!doc.contains("width") || !doc.contains("height")) {
            sprite.pixelSize = PngSizeOf(*file);
        }
    }
    sprite.pixelSize = {PositiveNumber(doc, "width", sprite.pixelSize.x),
                        PositiveNumber(doc, "height", sprite.pixelSize.y)};
    sprite.pixelsPerUnit = PositiveNumber(doc, "pixelsPerUnit", 100);
    if (doc.contains("color")) {
        sprite.fill = ColorOf(doc["color"]);
    }
    return sprite;
}

Sprite Read(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::FindFile(path, {".png", ".json"});
    if (!file) {
        throw Failure{"no such sprite"};
    }
    if (file->extension() == ".png") {
        Sprite sprite(LastPart(path), PngSizeOf(*file));
        sprite.image = std::string(path) + ".png";
        return sprite;
    }
    std::optional<std::string> text = Resources::ReadFile(*file);
    if (!text) {
        throw Failure{"cannot read " + file->filename().string()};
    }
    return FromDescription(path, *text);
}

SpritePtr Placeholder(std::string_view path) {
    auto sprite = std::make_shared<Sprite>(LastPart(path), Vector2{100, 100});
    sprite->fill = {1, 0, 1, 1};
    sprite->placeholder = true;
    return sprite;
}

}  // namespace

bool SpriteLoader::ReadPngSize(std::string_view bytes, int& width, int& height) {
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        return false;
    }
    // Eight signature bytes, four of chunk length and four of type put the width at offset 16 and
    // the height at 20, hence the minimum of 24 bytes.
    const std::uint32_t w = BigEndian32(bytes, 16);
    const std::uint32_t h = BigEndian32(bytes, 20);
    // A size above INT32_MAX would not fit the int outputs, which stay untouched whenever the
    // result is false.
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

SpritePtr SpriteLoader::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) {
        return it->second;
    }
    try {
        SpritePtr sprite = std::make_shared<const Sprite>(Read(path));
        Cache().emplace(std::string(path), sprite);
        return sprite;
    } catch (const Failure& failure) {
        LogConsole::Write(LogType::Warning, "[Resources]Sprite " + std::string(path) + ": " +
                                                failure.why + "; a placeholder is shown");
        // Not cached, so a later Load of this path searches again and finds a file that has
        // appeared since.
        return Placeholder(path);
    }
}

void SpriteLoader::ClearCache() {
    Cache().clear();
}

}  // namespace Engine
