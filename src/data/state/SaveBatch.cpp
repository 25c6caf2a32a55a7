/*
 * Gathers changed fields in two lists and moves them into the owner's pending message. Each loop
 * timer empties its own list and then attempts a send, so fields left in the message by a refused
 * send are tried again at the next tick. SaveAllAndSend handles both lists at once, and
 * DisposeSaves ends the loops and gives the entries back to the pool.
 */
#include "data/state/SaveBatch.h"

#include <set>

#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"

namespace ProjectApp {

void SaveBatch::AutoSaveList(List& list) {
    if (list.empty()) {
        return;
    }
    for (std::unique_ptr<KeyValue>& pair : list) {
        // Entries are keyed by field, so one queued twice is sent once, with the value later in
        // the list.
        m_pending[pair->key] = pair->value;
        pair->value.Reset();
        keyValuePool.Release(std::move(pair));
    }
    list.clear();
}

void SaveBatch::StartLoops(float autoDelayInterval, float saveInterval) {
    m_sending = true;
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (timer == nullptr) {
        return;  // the application is quitting: there is no timer to run on
    }
    autoDelaySaveTimer = timer->AddLoopTimer(autoDelayInterval,
                                             [this](QuorelCore::TimerTask&) { OnAutoDelaySave(); });
    saveTimer = timer->AddLoopTimer(saveInterval, [this](QuorelCore::TimerTask&) { OnAutoSave(); });
}

void SaveBatch::OnAutoDelaySave() {
    AutoSaveList(autoDelaySaveList);
    SendSave();
}

void SaveBatch::OnAutoSave() {
    AutoSaveList(generalSaveList);
    SendSave();
}

void SaveBatch::SaveAllAndSend() {
    AutoSaveList(generalSaveList);
    AutoSaveList(autoDelaySaveList);
    SendSave();
}

std::string SaveBatch::PendingFieldsText() const {
    std::string text = m_pending.KeysText();
    std::set<std::string> seen;
    for (const Protocol::JsonValueMap::Entry& entry : m_pending) {
        seen.insert(entry.key);
    }
    for (const List* list : {&generalSaveList, &autoDelaySaveList}) {
        for (const std::unique_ptr<KeyValue>& pair : *list) {
            // The insertion succeeds only for a new key, so a field that is pending and also
            // queued is named once.
            if (seen.insert(pair->key).second) {
                text += text.empty() ? "" : ", ";
                text += pair->key;
            }
        }
    }
    return text;
}

void SaveBatch::DisposeTimer(QuorelCore::TimerTaskPtr& timer) {
    if (timer) {
        timer->Dispose();
        timer.reset();
    }
}

void SaveBatch::DisposeSaves() {
    // The timer callbacks capture this, so they must not outlive the batch.
    DisposeTimer(autoDelaySaveTimer);
    DisposeTimer(saveTimer);
    for (List* list : {&generalSaveList, &autoDelaySaveList}) {
        for (std::unique_ptr<KeyValue>& pair : *list) {
            keyValuePool.Release(std::move(pair));
        }
        list->clear();
    }
    keyValuePool.Dispose();
    m_sending = false;
}

}  // namespace ProjectApp
