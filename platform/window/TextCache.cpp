/*
 * Keeps rendered texts as textures so that a text drawn every frame is rendered once. Get finds or
 * renders an entry and stamps it with the current frame; EndFrame advances the frame count and now
 * and then removes entries unused for too long. The cache owns the textures, so callers must not
 * destroy the ones they receive.
 */
#include "window/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

#include "engine/app/LogConsole.h"
#include "window/FontCache.h"

namespace Window {
namespace {

// One sweep every so many frames keeps EndFrame cheap.
constexpr std::uint64_t kSweepEvery = 30;

void Destroy(TextCache::Rendered& rendered) {
    if (rendered.texture != nullptr) {
        SDL_DestroyTexture(rendered.texture);
        rendered.texture = nullptr;
    }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    Clear();
}

// Must run while the renderer exists, since destroying an SDL renderer also frees its textures.
void TextCache::Clear() {
    for (auto& [key, entry] : entries_) {
        Destroy(entry.rendered);
    }
    entries_.clear();
}

// Different texts can share a key, so Get compares the stored font, size and text as well.
std::uint64_t TextCache::KeyOf(std::string_view font, int pixelSize, std::string_view text) {
    std::uint64_t key = std::hash<std::string_view>{}(text);
    key ^= std::hash<std::string_view>{}(font) + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
    key ^= static_cast<std::uint64_t>(pixelSize) * 0xff51afd7ed558ccdULL;
    return key;
}

TextCache::Rendered TextCache::Get(std::string_view font, int pixelSize, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    Entry& entry = entries_[KeyOf(font, pixelSize, text)];
    if (entry.lastUsed == 0 || entry.size != pixelSize || entry.text != text ||
        entry.font != font) {
        // New, or another text with the same key: (re)render it.
        Destroy(entry.rendered);
        entry.font = font;
        entry.size = pixelSize;
        entry.text = text;
        // A failed render is stored too, with a null texture, so it is not retried and logged
        // again on each frame.
        entry.rendered = Render(font, pixelSize, text);
    }
    // The added 1 keeps 0 free to mark an entry not yet rendered.
    entry.lastUsed = frame_ + 1;
    return entry.rendered;
}

TextCache::Rendered TextCache::Render(std::string_view font, int pixelSize, std::string_view text) {
    TTF_Font* face = fonts_.Get(font, pixelSize);
    if (face == nullptr) {
        return {};
    }
    // TTF wants a terminated string; texts with new lines wrap at them.
    const std::string terminated(text);
    // Rendered in white, as colour is not part of the key; SDL's colour modulation can tint the
    // texture.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(face, terminated.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        Engine::LogConsole::Write(
            Engine::LogType::Warning,
            "[Window]text \"" + terminated + "\" does not render: " + TTF_GetError());
        return {};
    }
    Rendered rendered;
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (rendered.texture != nullptr) {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    }
    return rendered;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) {
        return;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame_ 9 carries 10, so the sweep at 30 sees an age of 21. Sweeps
        // are spaced out, so an entry can outlive kKeepFrames by up to 29 frames.
        if (frame_ + 1 - it->second.lastUsed > kKeepFrames) {
            Destroy(it->second.rendered);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Window
