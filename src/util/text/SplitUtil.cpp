/*
 * Cuts bracketed list texts into string pieces by plain character search, without tracking nesting
 * or quotes. The group functions drop the first character, split at each opening bracket and hand
 * each part, stripped of closing brackets, to SplitOneArray, which splits at commas and trims.
 * SplitDictionary builds on the brace form and takes the first two pieces of a group as key and
 * value.
 */
#include "util/text/SplitUtil.h"

#include "util/text/NumberErrors.h"

#include "util/text/Utf16.h"

namespace QuorelCore {
namespace {

std::string_view Required(std::optional<std::string_view> text) {
    if (!text) {
        throw ArgumentNullException("parserStr");
    }
    return *text;
}

std::string WithoutChar(std::string_view text, char removed) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != removed) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        // On the last part `at` is npos, and substr clamps the oversized count to the rest of the
        // text. Empty text therefore gives one empty part, not none.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

SplitUtil::Groups SplitGroups(std::string_view text, char open, char close) {
    if (text.empty()) {
        // Dropping the first character of an empty text is out of range.
        throw ArgumentOutOfRangeException("startIndex",
                                          "startIndex cannot be larger than length of string.");
    }
    SplitUtil::Groups groups;
    // Without dropping the first bracket, the split would begin with an empty part and add a
    // group. "{k,v}{k2,v2}" becomes "k,v}" and "k2,v2}", then the groups k,v and k2,v2.
    for (std::string_view part : SplitAt(text.substr(1), open)) {
        groups.push_back(SplitUtil::SplitOneArray(WithoutChar(part, close)));
    }
    return groups;
}

}  // namespace

SplitUtil::Pieces SplitUtil::SplitOneArray(std::optional<std::string_view> parserStr) {
    std::string text(Required(parserStr));
    // A leading bracket removes every "[" in the text; "a[0" starts with none and keeps its own.
    if (text.starts_with('[')) {
        text = WithoutChar(text, '[');
    }
    if (text.ends_with(']')) {
        text = WithoutChar(text, ']');
    }
    Pieces pieces;
    for (std::string_view piece : SplitAt(text, ',')) {
        pieces.emplace_back(Utf16::Trim(piece));
    }
    return pieces;
}

SplitUtil::Groups SplitUtil::SplitTwoArray(std::optional<std::string_view> parserStr) {
    return SplitGroups(Required(parserStr), '[', ']');
}

SplitUtil::Groups SplitUtil::SplitDictionaryTwoArray(std::optional<std::string_view> parserStr) {
    return SplitGroups(Required(parserStr), '{', '}');
}

SplitUtil::Dictionary SplitUtil::SplitDictionary(std::optional<std::string_view> parserStr) {
    Dictionary dictionary;
    for (const Pieces& group : SplitDictionaryTwoArray(parserStr)) {
        // "{k}" has no value and is skipped; pieces after the second are ignored.
        if (group.size() < 2) {
            continue;
        }
        if (!dictionary.try_emplace(group[0], group[1]).second) {
            throw ArgumentException(
                "key", "An item with the same key has already been added. Key: " + group[0]);
        }
    }
    return dictionary;
}

}  // namespace QuorelCore
