#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Window {

// Pictures by resource path: "<resource folder>/<path>.png" (".png" added when
// the path does not end with it), read once into a
// texture of one renderer. A picture that does not load is warned about once
// and stays missing until Clear.
class TextureCache {
  public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture is null when the picture is missing.
    const Picture& Get(std::string_view path);
    void Clear();

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    Picture Load(std::string_view path);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Picture, Hash, std::equal_to<>> pictures_;
};

}  // namespace Window
