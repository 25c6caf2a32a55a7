/*
 * Grows and searches the character tree; words with a common beginning share nodes, so "ab" and
 * "ac" have one "a" node.
 */
#include "util/facilities/DFANode.h"

namespace QuorelCore {

DFANode* DFANode::Find(char16_t c) const {
    for (const std::unique_ptr<DFANode>& child : nodes) {
        if (child->character == c) {
            return child.get();
        }
    }
    return nullptr;
}

void DFANode::Insert(std::u16string_view word) {
    // Without this return an empty word would flag the node Insert was called on.
    if (word.empty()) {
        return;
    }
    DFANode* node = this;
    for (char16_t c : word) {
        DFANode* child = node->Find(c);
        if (child == nullptr) {
            node->nodes.push_back(std::make_unique<DFANode>(c));
            child = node->nodes.back().get();
        }
        node = child;
    }
    node->flag = 1;
}

}  // namespace QuorelCore
