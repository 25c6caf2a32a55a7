/*
 * Finds and masks listed words in text. The constructor files each word under its first UTF-16
 * unit, so WordAt compares a position only with words that can start there. Search and Replace
 * convert the text from UTF-8 and walk it with WordAt.
 */
#include "util/facilities/MaskWorder.h"

#include <algorithm>

#include "util/text/Utf16.h"

namespace QuorelCore {

MaskWorder::MaskWorder(std::span<const std::string> words) {
    BuildMaskWordLib(words);
}

void MaskWorder::BuildMaskWordLib(std::span<const std::string> words) {
    for (const std::string& given : words) {
        std::u16string units = Utf16::FromUtf8(given);
        std::u16string word(Utf16::Trim(std::u16string_view(units)));
        // Blank entries are dropped: front() needs a unit, and an empty word would match without
        // moving Replace forward.
        if (word.empty()) {
            continue;
        }
        std::vector<std::u16string>& list = maskWordLib[word.front()];
        if (std::find(list.begin(), list.end(), word) == list.end()) {
            list.push_back(std::move(word));
        }
    }
}

const std::u16string* MaskWorder::WordAt(std::u16string_view text, std::size_t at) const {
    // The caller keeps at below the text's size.
    auto found = maskWordLib.find(text[at]);
    if (found == maskWordLib.end()) {
        return nullptr;
    }
    std::u16string_view rest = text.substr(at);
    // List order decides, not length: with "ab" listed before "abc", the text "abcd" becomes
    // "**cd".
    for (const std::u16string& word : found->second) {
        if (rest.starts_with(word)) {
            return &word;
        }
    }
    return nullptr;
}

bool MaskWorder::Search(std::string_view text) const {
    std::u16string units = Utf16::FromUtf8(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (WordAt(units, i) != nullptr) {
            return false;
        }
    }
    return true;
}

std::string MaskWorder::Replace(std::string_view text) const {
    std::u16string units = Utf16::FromUtf8(text);
    std::u16string built;
    built.reserve(units.size());
    bool changed = false;
    for (std::size_t i = 0; i < units.size();) {
        if (const std::u16string* word = WordAt(units, i)) {
            built.append(word->size(), u'*');
            // Skips the whole match: with "aba" listed, "ababa" gives "***ba".
            i += word->size();
            changed = true;
        } else {
            built.push_back(units[i++]);
        }
    }
    return changed ? Utf16::ToUtf8(built) : std::string(text);
}

}  // namespace QuorelCore
