/*
 * Drops everything from a "<" to the next ">" without looking at what stands between, so "a<x>b"
 * becomes "ab" whether or not x is a known tag.
 */
#include "canvas/RichText.h"

namespace Canvas {

std::string RichText::PlainText() const {
    std::string plain;
    PlainTextInto(plain);
    return plain;
}

void RichText::PlainTextInto(std::string& plain) const {
    if (!supportRichText) {
        plain.assign(text);
        return;
    }
    // `plain` must not be this object's own `text`, which would be emptied here before it is read.
    plain.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // An unclosed "<" is text.
            if (close != std::string::npos) {
                // The loop's own increment then steps past the ">".
                i = close;
                continue;
            }
        }
        plain.push_back(text[i]);
    }
}

}  // namespace Canvas
