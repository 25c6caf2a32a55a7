#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace Toolkit {

class Component;

// A picture an item URL names: a sprite of the resource folder, or, without
// one, placeholder art (a rectangle or an ellipse of `color`).
struct Picture {
    std::string image;
    Engine::Color color = Engine::Color::White();
    bool ellipse = false;
    // The picture's own size (0: none given).
    float width = 0;
    float height = 0;
};

// Where the widgets get what item URLs ("ui://...") name. The package layer
// fills both hooks; without them nothing resolves. Any other URL is taken as
// a sprite path of the resource folder.
class ItemSource {
  public:
    // A new component for the URL, or null when it names no component.
    using ComponentMaker = std::function<std::unique_ptr<Component>(std::string_view url)>;
    // The picture of the URL, or none when it names no picture.
    using PictureResolver = std::function<std::optional<Picture>(std::string_view url)>;

    static bool IsItemUrl(std::string_view url) { return url.starts_with("ui://"); }

    static void SetComponentMaker(ComponentMaker maker);
    static void SetPictureResolver(PictureResolver resolver);
    static std::unique_ptr<Component> MakeComponent(std::string_view url);
    static std::optional<Picture> ResolvePicture(std::string_view url);
    // Both hooks cleared.
    static void Reset();

    // The colour shown where a URL resolves nowhere.
    static constexpr Engine::Color kMissingColor{1, 0, 1, 1};
};

}  // namespace Toolkit
