#include "core/mgr/RetiredObjects.h"

#include <utility>
#include <vector>

namespace QuorelCore {

namespace {

using Kept = std::vector<std::shared_ptr<void>>;

// Never destroyed: at process exit the retired objects may refer to statics that are already gone.
Kept& KeptObjects() {
    static Kept& kept = *new Kept();
    return kept;
}

}  // namespace

void RetiredObjects::Hold(std::shared_ptr<void> object) {
    KeptObjects().push_back(std::move(object));
}

void RetiredObjects::FreeAll() {
    Kept batch;
    batch.swap(KeptObjects());
    while (!batch.empty()) {
        batch.pop_back();
    }
}

std::size_t RetiredObjects::Count() {
    return KeptObjects().size();
}

}  // namespace QuorelCore
