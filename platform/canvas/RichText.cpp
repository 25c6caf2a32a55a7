#include "canvas/RichText.h"

namespace Canvas {

std::string RichText::PlainText() const {
    if (!supportRichText) {
        return text;
    }
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // An unclosed "<" is text.
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        plain.push_back(text[i]);
    }
    return plain;
}

}  // namespace Canvas
