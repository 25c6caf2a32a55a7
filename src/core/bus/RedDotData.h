#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace QuorelCore {

// One badge: the mark on a button that says something new waits behind it, keyed by its id. A
// badge is marked when it is set or when any badge below it is marked; each change is announced
// on the badge bus and climbs to the root, where the marked ids are stored. Nodes are owned by
// the bus, which keeps them for the whole run. Main thread only.
class RedDotData {
  public:
    RedDotData(uint32_t msgId, bool isRed) : msgId(msgId), isRed(isRed) {}
    RedDotData(const RedDotData&) = delete;
    RedDotData& operator=(const RedDotData&) = delete;

    uint32_t msgId;
    bool isRed;
    RedDotData* parentRoot = nullptr;
    // None until the first child is attached.
    std::optional<std::vector<RedDotData*>> subRoots;

    // Attaches this badge below `parent` (once); a previous parent keeps it in its list.
    void SetParentRoot(RedDotData* parent);
    // Marks or unmarks; a badge with a marked badge below it stays marked.
    void Update(bool red);
    // Whether any badge anywhere below `node` is marked (the node itself not counted).
    static bool RecursionRedDotSubResult(const RedDotData& node);

  private:
    bool HasMarkedBelow() const;
};

}  // namespace QuorelCore
