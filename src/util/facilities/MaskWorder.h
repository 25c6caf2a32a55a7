#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace QuorelCore {

// A forbidden-word filter over lists of words grouped by their first
// character. Texts are compared and masked by UTF-16 code units, exactly:
// cases differ and nothing is normalised.
class MaskWorder {
  public:
    explicit MaskWorder(std::span<const std::string> words);

    // True when no listed word occurs anywhere in the text (also for the empty text).
    bool Search(std::string_view text) const;
    // The words masked left to right without overlapping, one "*" per code
    // unit; where several words start at one place the first listed wins.
    // A text with nothing to mask comes back as it was given.
    std::string Replace(std::string_view text) const;

    const std::unordered_map<char16_t, std::vector<std::u16string>>& MaskWordLib() const {
        return maskWordLib;
    }

  private:
    void BuildMaskWordLib(std::span<const std::string> words);
    // The first word of the list for text[at] that the text continues with, or null.
    const std::u16string* WordAt(std::u16string_view text, std::size_t at) const;

    std::unordered_map<char16_t, std::vector<std::u16string>> maskWordLib;
};

}  // namespace QuorelCore
