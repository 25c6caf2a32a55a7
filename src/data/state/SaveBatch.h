#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "core/timer/TimerTask.h"
#include "net/protocol/JsonValue.h"

namespace ProjectApp {

// The batched, versioned saving that the player's server documents share.
// Every change queues a pair (field name, value) on one of two lists; a slow
// and a fast looping timer, or an immediate save, move the lists into the
// pending message's map and make a send attempt through the owner's send
// hook. The map keeps each field once with its latest value and is emptied
// only by the owner, when a send is accepted. Pairs are pooled and the map
// keeps its storage, so a change allocates nothing. Each document's manager
// holds one, declared after its pending message. Main thread only.
class SaveBatch {
  public:
    // A queued change; from keyValuePool and back to it once moved.
    struct KeyValue {
        std::string key;
        Protocol::JsonValue value;
    };
    using List = std::vector<std::unique_ptr<KeyValue>>;
    // The owner's send attempt of its pending message: it raises the
    // version, sends, and empties the map when the send is accepted.
    using SendHook = std::function<void()>;

    // `pending` is the data map of the owner's pending message, which must
    // outlive the batch; `sendSave` makes each send attempt from StartLoops
    // until DisposeSaves (before and after, an attempt sends nothing).
    SaveBatch(Protocol::JsonValueMap& pending, SendHook sendSave)
        : m_pending(pending), m_sendSave(std::move(sendSave)) {}
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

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

    // Starts the two loops on the shared scaled timer and enables sending.
    void StartLoops(float autoDelayInterval, float saveInterval);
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

    // Stops the loops, gives the queued pairs back, empties the pool and
    // disables sending.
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
        if (m_sending && m_sendSave) {
            m_sendSave();
        }
    }
    static void DisposeTimer(QuorelCore::TimerTaskPtr& timer);

    Protocol::JsonValueMap& m_pending;
    SendHook m_sendSave;
    bool m_sending = false;
};

}  // namespace ProjectApp
