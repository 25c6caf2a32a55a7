#include "util/facilities/DFAMaskWorder.h"

#include <algorithm>

#include "util/text/Utf16.h"

namespace QuorelCore {

DFAMaskWorder::DFAMaskWorder(std::span<const std::string> words) {
    BuildTree(words);
}

void DFAMaskWorder::BuildTree(std::span<const std::string> words) {
    for (const std::string& word : words) {
        rootNode.Insert(Utf16::FromUtf8(word));
    }
}

// An attempt starts at `start` and follows the tree while the text matches.
// When it fails, or a word ends, the next attempt starts one position after
// `start`. An attempt still open when the text ends restarts the same way, so
// a short word inside a longer word's unfinished prefix ("b" in "ab" with the
// words "abc" and "b") is still found.
template <class Found>
void DFAMaskWorder::Walk(std::u16string_view text, Found found) const {
    for (std::size_t start = 0; start < text.size(); ++start) {
        const DFANode* node = &rootNode;
        for (std::size_t p = start; p < text.size(); ++p) {
            node = node->Find(text[p]);
            if (node == nullptr) {
                break;
            }
            if (node->flag == 1) {
                if (!found(start, p + 1 - start)) {
                    return;
                }
                break;
            }
        }
    }
}

bool DFAMaskWorder::Search(std::string_view text) const {
    bool hit = false;
    Walk(Utf16::FromUtf8(text), [&](std::size_t, std::size_t) {
        hit = true;
        return false;
    });
    return hit;
}

std::string DFAMaskWorder::Replace(std::string_view text) const {
    // The walk reads the copy as it is masked, so masked units match nothing
    // that does not begin with "*".
    std::u16string copy = Utf16::FromUtf8(text);
    Walk(copy, [&](std::size_t start, std::size_t length) {
        std::fill_n(copy.begin() + static_cast<std::ptrdiff_t>(start), length, u'*');
        return true;
    });
    return Utf16::ToUtf8(copy);
}

}  // namespace QuorelCore
