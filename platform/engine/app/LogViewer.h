#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/LogConsole.h"
#include "engine/scene/Component.h"

namespace Engine {

// The on-screen log viewer: an in-app console that keeps the latest entries
// of the log console. Lines may arrive from any thread, even while the
// viewer is being destroyed, so the entries live in a shared store.
class LogViewer : public Component {
  public:
    struct Entry {
        LogType type;
        std::string text;
    };

    void Awake() override;
    void OnDestroy() override;

    // How many of the latest entries are kept and shown.
    void SetShowCount(int count);
    int ShowCount() const;
    std::vector<Entry> Entries() const;

  private:
    struct Store {
        std::mutex mutex;
        std::deque<Entry> entries;
        std::size_t showCount = 10;
        void Receive(LogType type, const std::string& text);
    };

    std::shared_ptr<Store> store_ = std::make_shared<Store>();
    int listenerId_ = 0;
};

}  // namespace Engine
