#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "core/timer/TimerTask.h"
#include "net/protocol/JsonValue.h"

namespace ProjectApp {

// The batched, versioned saving that the player's server documents share.
// Every change queues a pair (field name, value) on one of two lists; a slow
// and a fast looping timer, or an immediate save, move the lists into the
// pending message's map and make a send attempt through the owner's send
// operation. The map keeps each field once with its latest value and is
// emptied only by the owner, when a send is accepted. Pairs are pooled and the
// map keeps its storage, so a change allocates nothing. The documents'
// managers derive from it, so its operations are theirs. Main thread only.
class SaveBatch {
  public:
    // A queued change; from keyValuePool and back to it once moved.
    struct KeyValue {
        std::string key;
        Protocol::JsonValue value;
    };
    using List = std::vector<std::unique_ptr<KeyValue>>;

    // `pending` is the data map of the owner's pending message.
    // `pending` is the data map of the owner's pending message; it is only
    // kept here, so the owner may pass one it has not built yet.
    explicit SaveBatch(Protocol::JsonValueMap& pending) : m_pending(pending) {}
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

  protected:
    ~SaveBatch() = default;

  public:
    template <class T>
    void AddToAutoDelaySaveList(std::string_view key, const T& value) {
        Queue(autoDelaySaveList, key, value);
    }
    template <class T>
    void AddToSaveList(std::string_view key, const T& value) {
        Queue(generalSaveList, key, value);
    }
    // Puts the value into the pending map, replacing an earlier one.
    template <class T>
    void Save(std::string_view key, const T& value) {
        m_pending[key].Set(value);
    }

    // Moves the list into the pending map in list order (a later pair of a
    // field overwrites an earlier one) and gives its pairs back to the pool.
    void AutoSaveList(List& list);

    // Starts the two loops on the shared scaled timer; `sendSave` is the
    // owner's send attempt.
    void StartLoops(float autoDelayInterval, float saveInterval, std::function<void()> sendSave);
    // The timer callbacks: the delayed list, respectively the general list,
    // then a send attempt. With nothing queued, the fast loop is the retry of
    // a refused message.
    void OnAutoDelaySave();
    void OnAutoSave();
    // Both lists (general first), then a send attempt.
    void SaveAllAndSend();

    bool HasQueued() const { return !autoDelaySaveList.empty() || !generalSaveList.empty(); }
    // The names of every field queued or pending, for the log.
    std::string PendingFieldsText() const;

    // Stops the loops, gives the queued pairs back and empties the pool.
    void DisposeSaves();

    QuorelCore::ObjectPool<KeyValue> keyValuePool;
    List autoDelaySaveList;
    List generalSaveList;
    QuorelCore::TimerTaskPtr autoDelaySaveTimer;
    QuorelCore::TimerTaskPtr saveTimer;

  private:
    template <class T>
    void Queue(List& list, std::string_view key, const T& value) {
        std::unique_ptr<KeyValue> pair = keyValuePool.Get();
        pair->key.assign(key);
        pair->value.Set(value);
        list.push_back(std::move(pair));
    }
    void SendSave() {
        if (m_sendSave) {
            m_sendSave();
        }
    }
    static void DisposeTimer(QuorelCore::TimerTaskPtr& timer);

    Protocol::JsonValueMap& m_pending;
    std::function<void()> m_sendSave;
};

}  // namespace ProjectApp
