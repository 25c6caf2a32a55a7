/*
 * Links badges into a tree and carries a change of mark from one badge up towards its root. Update
 * sets the flag, dispatches the badge, then calls itself on the parent. The climb ends early at an
 * ancestor whose flag already matches, or that must stay marked.
 */
#include "core/bus/RedDotData.h"

#include <algorithm>

#include "core/bus/RedDotDispatcher.h"

namespace QuorelCore {

void RedDotData::SetParentRoot(RedDotData* parent) {
    parentRoot = parent;
    if (parent == nullptr) {
        return;
    }
    if (!parent->subRoots) {
        parent->subRoots.emplace();
    }
    std::vector<RedDotData*>& siblings = *parent->subRoots;
    if (std::find(siblings.begin(), siblings.end(), this) == siblings.end()) {
        siblings.push_back(this);
    }
}

bool RedDotData::HasMarkedBelow() const {
    if (!subRoots) {
        return false;
    }
    for (const RedDotData* child : *subRoots) {
        if (child->isRed) {
            return true;
        }
    }
    for (const RedDotData* child : *subRoots) {
        if (RecursionRedDotSubResult(*child)) {
            return true;
        }
    }
    return false;
}

bool RedDotData::RecursionRedDotSubResult(const RedDotData& node) {
    return node.HasMarkedBelow();
}

void RedDotData::Update(bool red) {
    // With children A and B marked, unmarking A leaves the parent marked because B still counts;
    // unmarking B then clears it.
    if (isRed == red || (!red && HasMarkedBelow())) {
        return;
    }
    // Set before the climb, because the parent's HasMarkedBelow reads this flag.
    isRed = red;
    RedDotDispatcher* bus = RedDotDispatcher::Instance();
    bus->Dispatch(*this);
    if (parentRoot != nullptr) {
        parentRoot->Update(red);
    } else {
        bus->WriteLocalData();
    }
}

}  // namespace QuorelCore
