#pragma once

#include <span>
#include <string>
#include <string_view>

#include "util/facilities/DFANode.h"

namespace QuorelCore {

// A forbidden-word filter over a character tree. At each starting position it
// finds the shortest word that begins there; texts are compared and masked by
// UTF-16 code units, exactly.
class DFAMaskWorder {
  public:
    explicit DFAMaskWorder(std::span<const std::string> words);

    // True as soon as some word of the tree occurs in the text.
    bool Search(std::string_view text) const;
    // A text of the same length with each found word's code units set to "*".
    std::string Replace(std::string_view text) const;

    const DFANode& RootNode() const { return rootNode; }

  private:
    void BuildTree(std::span<const std::string> words);
    // Calls found(start, length) for each match; stops when it returns false.
    template <class Found>
    void Walk(std::u16string_view text, Found found) const;

    DFANode rootNode{u'\0'};
};

}  // namespace QuorelCore
