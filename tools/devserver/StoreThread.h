#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace DevServer {

class PlayerStore;

// The thread the game service and its store run on, away from the network: tasks run in the
// order posted, in batches of those that waited together, each batch in one store transaction
// (one synced commit for many requests). `settle` runs after each batch's commit with whether
// it held, so that what the batch answered leaves only then.
class StoreThread {
  public:
    using Task = std::function<void()>;
    // The most tasks one commit waits for.
    static constexpr std::size_t MaxBatch = 256;

    StoreThread(PlayerStore& store, std::function<void(bool committed)> settle);
    // Runs what is still queued, then ends the thread.
    ~StoreThread();
    StoreThread(const StoreThread&) = delete;
    StoreThread& operator=(const StoreThread&) = delete;

    void Post(Task task);

  private:
    void Loop();
    // The next batch; empty once stopping with nothing queued.
    std::deque<Task> Take();

    PlayerStore& store_;
    std::function<void(bool)> settle_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace DevServer
