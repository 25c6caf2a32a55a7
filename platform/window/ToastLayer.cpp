#include "window/ToastLayer.h"

#include <algorithm>
#include <string_view>

#include "host/Toast.h"

namespace Window {

namespace {

// In the design's 405 x 720 picture, scaled with the picture's height.
constexpr float kDesignHeight = 720;
constexpr float kFontSize = 15;
constexpr float kPadding = 12;
constexpr float kFromBottom = 90;
// A rough advance of one character of the font, in font sizes: enough to size the strip.
constexpr float kAdvance = 0.55f;

// Characters, not bytes: continuation bytes of UTF-8 do not count.
float Characters(std::string_view text) {
    return static_cast<float>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void ToastLayer::Collect(Engine::DrawList& list, int width, int height) {
    const std::string_view text = Host::Toast::Showing();
    if (text.empty()) {
        return;
    }
    const float scale = static_cast<float>(height) / kDesignHeight;
    const float font = kFontSize * scale;
    const float pad = kPadding * scale;
    const float w =
        std::min(static_cast<float>(width) * 0.9f, Characters(text) * font * kAdvance + 2 * pad);
    const float h = font + 2 * pad;
    const Engine::PixelRect strip{(static_cast<float>(width) - w) / 2,
                                  static_cast<float>(height) - kFromBottom * scale - h, w, h};
    Engine::DrawCommand& back = list.Add(Engine::DrawCommand::Kind::FillRect);
    back.rect = strip;
    back.color = Engine::Color{0.2f, 0.2f, 0.2f, 0.9f};
    Engine::DrawCommand& line = list.Add(Engine::DrawCommand::Kind::Text);
    line.rect = strip;
    line.text = text;
    line.fontSize = font;
    line.color = Engine::Color::White();
    line.align = Engine::DrawCommand::Align::Center;
    line.valign = Engine::DrawCommand::Align::Center;
}

}  // namespace Window
