#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace QuorelCore {

// One node of a forbidden-word tree: a UTF-16 code unit, whether a word ends
// here, and the children in the order they were made.
class DFANode {
  public:
    explicit DFANode(char16_t character) : DFANode(character, 0) {}
    DFANode(char16_t character, int32_t flag) : character(character), flag(flag) {}

    // The first child with the character, found by a linear search; or null.
    DFANode* Find(char16_t c) const;
    // Adds the word below this node, making the missing children, and marks
    // the node of its last character.
    void Insert(std::u16string_view word);

    char16_t character;
    int32_t flag;
    std::vector<std::unique_ptr<DFANode>> nodes;
};

}  // namespace QuorelCore
