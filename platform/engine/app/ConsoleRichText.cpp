#include "engine/app/ConsoleRichText.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/ColorUtility.h"

namespace Engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kDefaultColour = "\x1b[39m";

int Channel(float value) {
    const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    return static_cast<int>(std::lround(clamped * 255.0f));
}

std::string Sequence(const Color& colour) {
    return "\x1b[38;2;" + std::to_string(Channel(colour.r)) + ";" +
           std::to_string(Channel(colour.g)) + ";" + std::to_string(Channel(colour.b)) + "m";
}

// The colour of an opening tag at the start of `rest`, with the tag's length.
std::optional<std::pair<Color, std::size_t>> OpeningTag(std::string_view rest) {
    if (!rest.starts_with(kOpen)) {
        return std::nullopt;
    }
    const std::size_t end = rest.find('>', kOpen.size());
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    Color colour;
    if (!ColorUtility::TryParseHtmlString(rest.substr(kOpen.size(), end - kOpen.size()), colour)) {
        return std::nullopt;
    }
    return std::make_pair(colour, end + 1);
}

// Control characters from the text (an escape sequence in a nick or a server message) would
// drive the terminal: they show as "\xNN" (C0 and DEL) or "\u00NN" (C1), except the line
// breaks and tabs of multi-line log text. Returns the bytes of text[i] consumed.
std::size_t AppendShown(std::string& out, std::string_view text, std::size_t i) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
        return 1;
    }
    if (byte == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F) {
            out += "\\u00";
            out += kHex[next >> 4];
            out += kHex[next & 0xF];
            return 2;
        }
    }
    out += text[i];
    return 1;
}

}  // namespace

std::string ConsoleRichText::ForTerminal(std::string_view text, bool colours) {
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<std::string> open;  // the sequences of the tags still open
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (auto tag = OpeningTag(rest)) {
            open.push_back(Sequence(tag->first));
            if (colours) {
                out += open.back();
            }
            i += tag->second;
        } else if (rest.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            if (colours) {
                out += open.empty() ? std::string(kDefaultColour) : open.back();
            }
            i += kClose.size();
        } else {
            i += AppendShown(out, text, i);
        }
    }
    if (colours && !open.empty()) {
        out += kDefaultColour;
    }
    return out;
}

}  // namespace Engine
