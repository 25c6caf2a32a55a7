/*
 * Collects console lines from Awake until OnDestroy in a bounded store with its own mutex, keeping
 * the newest.
 */
#include "engine/app/LogViewer.h"

namespace Engine {

void LogViewer::Awake() {
    std::shared_ptr<Store> store = store_;
    // The listener holds the store, not the viewer, so a delivery already under way during
    // OnDestroy still writes to live memory.
    listenerId_ = LogConsole::AddListener(
        [store](LogType type, const std::string& text) { store->Receive(type, text); });
}

void LogViewer::OnDestroy() {
    LogConsole::RemoveListener(listenerId_);
    listenerId_ = 0;
}

void LogViewer::SetShowCount(int count) {
    std::lock_guard lock(store_->mutex);
    store_->showCount = count < 0 ? 0 : static_cast<std::size_t>(count);
    // Shrinking drops the oldest entries first; a negative count was turned into 0.
    while (store_->entries.size() > store_->showCount) {
        store_->entries.pop_front();
    }
}

int LogViewer::ShowCount() const {
    std::lock_guard lock(store_->mutex);
    return static_cast<int>(store_->showCount);
}

std::vector<LogViewer::Entry> LogViewer::Entries() const {
    std::lock_guard lock(store_->mutex);
    return {store_->entries.begin(), store_->entries.end()};
}

void LogViewer::Store::Receive(LogType type, const std::string& text) {
    std::lock_guard lock(mutex);
    // Without this return, a count of 0 would lead to pop_front on an empty deque.
    if (showCount == 0) {
        return;
    }
    if (entries.size() >= showCount) {
        entries.pop_front();
    }
    entries.push_back({type, text});
}

}  // namespace Engine
