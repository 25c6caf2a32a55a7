/*
 * Looks up URLs through two replaceable hooks kept in one static object, which is built on first
 * use and can be cleared with Reset.
 */
#include "toolkit/ItemSource.h"

#include "toolkit/Component.h"

namespace Toolkit {

namespace {

struct Hooks {
    ItemSource::ComponentMaker maker;
    ItemSource::PictureResolver resolver;
};

Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void ItemSource::SetComponentMaker(ComponentMaker maker) {
    TheHooks().maker = std::move(maker);
}

void ItemSource::SetPictureResolver(PictureResolver resolver) {
    TheHooks().resolver = std::move(resolver);
}

std::unique_ptr<Component> ItemSource::MakeComponent(std::string_view url) {
    if (url.empty() || !TheHooks().maker) {
        return nullptr;
    }
    return TheHooks().maker(url);
}

std::optional<Picture> ItemSource::ResolvePicture(std::string_view url) {
    if (url.empty()) {
        return std::nullopt;
    }
    // A sprite path is not checked here, so it gives a white picture without a size even when no
    // resolver is set.
    if (!IsItemUrl(url)) {
        Picture sprite;
        sprite.image = std::string(url);
        return sprite;
    }
    if (!TheHooks().resolver) {
        return std::nullopt;
    }
    return TheHooks().resolver(url);
}

void ItemSource::Reset() {
    TheHooks() = Hooks{};
}

}  // namespace Toolkit
