#include "money/pages/RedeemPicture.h"

#include <string>

#include "canvas/Graphic.h"
#include "engine/storage/Resources.h"
#include "money/tools/RedeemTools.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

using Mm::Scripts::RedeemTools;

// The warning quotes a bounded part of the text: it came from outside.
constexpr std::size_t QuotedChars = 40;

template <class PathOf>
void Show(Canvas::Image* image, std::string_view name, PathOf pathOf) {
    if (!RedeemTools::IsPlainName(name)) {
        LogUtil::LogWarning(std::string(RedeemPicture::NotPlainWarning) + "\"" +
                            std::string(name.substr(0, QuotedChars)) + "\"");
        return;
    }
    const std::string path = pathOf(name);
    // A picture the game does not ship leaves the image as it is.
    if (image == nullptr || path.empty() || !Engine::Resources::FindFile(path, {".png", ".json"})) {
        return;
    }
    if (Engine::SpritePtr sprite = Engine::Resources::LoadSprite(path); sprite != nullptr) {
        image->sprite = std::move(sprite);
    }
}

}  // namespace

void RedeemPicture::ShowFlag(Canvas::Image* image, std::string_view code) {
    Show(image, code, &RedeemTools::GetCountryIconPathByCode);
}

void RedeemPicture::ShowProvider(Canvas::Image* image, std::string_view provider) {
    Show(image, provider, &RedeemTools::getCardProviderIconPath);
}

}  // namespace ProjectApp
