#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class TextAsset;
}

namespace QuorelCore {

// What the configuration loader asks of the layers above it, filled by the composition root at
// start-up: a built-in text asset from the resource manager, the server channel's address kind,
// and telling the channel that the configuration could not be parsed. Unset, there is no
// resource manager (no asset is found) and no channel (plain addresses, nobody to tell).
struct ConfigLoadHooks {
    using TextAssetCallback = std::function<void(const Engine::TextAsset*)>;

    static inline void (*LoadTextAsset)(std::string_view path, const TextAssetCallback& callback,
                                        bool sync) = nullptr;
    static inline bool (*IsAppWssUrl)() = nullptr;
    static inline void (*ReportConfigParseError)() = nullptr;
};

}  // namespace QuorelCore
