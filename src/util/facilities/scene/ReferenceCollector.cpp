/*
 * Answers lookups from dict, which is built from data, so later edits to data show only after
 * OnAfterDeserialize runs again.
 */
#include "util/facilities/scene/ReferenceCollector.h"

#include "util/scene/EngineUtil.h"

namespace QuorelCore {

void ReferenceCollector::Awake() {
    if (isAutoDestroy) {
        EngineUtil::Destroy(this);
    }
}

void ReferenceCollector::OnAfterDeserialize() {
    dict.clear();
    for (const ReferenceCollectorData& record : data) {
        dict.try_emplace(record.key, record.refObject);
    }
}

// The result points into dict; the next OnAfterDeserialize clears it and leaves the pointer
// dangling.
const std::any* ReferenceCollector::Get(std::string_view key) const {
    const auto found = dict.find(std::string(key));
    return found != dict.end() ? &found->second : nullptr;
}

}  // namespace QuorelCore
