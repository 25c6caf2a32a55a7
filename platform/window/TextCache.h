#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Window {

class FontCache;

// Rendered texts as white textures (drawn tinted), keyed by font, pixel size
// and text, reused across frames. A text not drawn for a while is dropped.
class TextCache {
  public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Frames a text may go undrawn before it is dropped.
    static constexpr std::uint64_t kKeepFrames = 120;

    TextCache(SDL_Renderer* renderer, FontCache& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture is null when the text is empty or cannot be rendered.
    Rendered Get(std::string_view font, int pixelSize, std::string_view text);
    // Ends a frame: texts unused for kKeepFrames frames go.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }
    void Clear();

  private:
    struct Entry {
        std::string font;
        int size = 0;
        std::string text;
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    static std::uint64_t KeyOf(std::string_view font, int pixelSize, std::string_view text);
    Rendered Render(std::string_view font, int pixelSize, std::string_view text);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace Window
