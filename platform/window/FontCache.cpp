/*
 * Opens fonts on first request and keeps one entry per name and clamped size. Get searches the
 * entries, then tries the file found by Resolve, then the default font, and stores the outcome
 * whatever it is. The cache owns the handles.
 */
#include "window/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/app/LogConsole.h"
#include "engine/storage/Resources.h"

namespace Window {
namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontCache::FontCache() = default;

FontCache::~FontCache() {
    Clear();
}

// Pointers handed out by Get dangle afterwards. SDL_ttf must still be initialised when this runs,
// also from the destructor.
void FontCache::Clear() {
    for (Entry& entry : entries_) {
        if (entry.font != nullptr) {
            TTF_CloseFont(entry.font);
        }
    }
    entries_.clear();
}

TTF_Font* FontCache::Get(std::string_view name, int pixelSize) {
    // Clamped before the search, so sizes 2000 and 1024 share an entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    for (const Entry& entry : entries_) {
        if (entry.size == pixelSize && entry.name == name) {
            return entry.font;
        }
    }
    TTF_Font* font = nullptr;
    if (!name.empty()) {
        const std::filesystem::path file = Resolve(name);
        font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
        if (font == nullptr) {
            WarnOnce(name, file.empty() ? std::string("is not in DynamicFont/")
                                        : "does not open: " + std::string(TTF_GetError()));
        }
    }
    if (font == nullptr) {
        font = OpenDefault(pixelSize);
    }
    entries_.push_back({std::string(name), pixelSize, font});
    return font;
}

std::filesystem::path FontCache::Resolve(std::string_view name) const {
    const std::filesystem::path base =
        Engine::Resources::Root() / "DynamicFont" / std::string(name);
    for (const char* extension : {"", ".ttf", ".otf", ".ttc"}) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces: "Title.v2" is tried as "Title.v2.ttf".
        candidate += extension;
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

void FontCache::WarnOnce(std::string_view name, const std::string& why) {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) {
        return;
    }
    warned_.emplace_back(name);
    Engine::LogConsole::Write(Engine::LogType::Warning, "[Window]font " + std::string(name) + " " +
                                                            why + "; the default font stands in");
}

TTF_Font* FontCache::OpenDefault(int pixelSize) {
    TTF_Font* font = TTF_OpenFont(kDefaultFontPath, pixelSize);
    if (font == nullptr && !defaultFailed_) {
        defaultFailed_ = true;
        Engine::LogConsole::Write(Engine::LogType::Error,
                                  std::string("[Window]the default font does not open: ") +
                                      kDefaultFontPath + ": " + TTF_GetError());
    }
    return font;
}

}  // namespace Window
