#pragma once

#include <string_view>

namespace Canvas {
class Image;
}  // namespace Canvas

namespace ProjectApp {

// The pictures the shop pages name by server text. A country code or provider name reaches a
// resource path only when it is a plain name; any other text gets no picture and a warning.
struct RedeemPicture {
    static constexpr std::string_view NotPlainWarning = "[RedeemPicture] not a plain name: ";

    static void ShowFlag(Canvas::Image* image, std::string_view code);
    static void ShowProvider(Canvas::Image* image, std::string_view provider);
};

}  // namespace ProjectApp
