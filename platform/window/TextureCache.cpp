/*
 * Loads PNG pictures from the resource folder into SDL textures and hands them out by path. Get
 * looks the path up in pictures_ and calls Load only on a miss, so a failed load is kept as an
 * empty Picture and is not retried. The cache owns the textures, which belong to renderer_, so it
 * must be cleared or destroyed while that renderer still exists.
 */
#include "window/TextureCache.h"

#include <SDL.h>

#include "engine/app/LogConsole.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/Resources.h"
#include "window/PngFile.h"

namespace Window {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [path, picture] : pictures_) {
        if (picture.texture != nullptr) {
            SDL_DestroyTexture(picture.texture);
        }
    }
    // Entries of failed loads go too, so the next Get reads their files again.
    pictures_.clear();
}

// The reference survives later insertions, as unordered_map never moves its elements, but not
// Clear. The path is the key exactly as given: "a" and "a.png" make two entries from one file.
const TextureCache::Picture& TextureCache::Get(std::string_view path) {
    auto found = pictures_.find(path);
    if (found != pictures_.end()) {
        return found->second;
    }
    return pictures_.emplace(std::string(path), Load(path)).first->second;
}

TextureCache::Picture TextureCache::Load(std::string_view path) {
    // Sprites name their file with its extension, screens without.
    std::filesystem::path file = Engine::Resources::Root() / std::string(path);
    if (!path.ends_with(".png")) {
        file += ".png";
    }
    Engine::PixelImage image;
    std::string error;
    if (!PngFile::Read(file, image, error)) {
        Engine::LogConsole::Write(Engine::LogType::Warning, "[Window]picture " + std::string(path) +
                                                                " is missing (" + error +
                                                                "); a magenta square stands in");
        return {};
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The pitch is in bytes, four per RGBA pixel: a 100-pixel row takes 400.
    if (texture == nullptr ||
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
        Engine::LogConsole::Write(
            Engine::LogType::Warning,
            "[Window]picture " + std::string(path) + " does not make a texture: " + SDL_GetError());
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, image.width, image.height};
}

}  // namespace Window
