#include "engine/time/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/time/CallbackGuard.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainThreadQueue::Work> pending;
    // Swapped with `pending` under the lock, then run without it; both keep
    // their capacity, so a steady flow of posts reuses the same storage.
    std::vector<MainThreadQueue::Work> running;
};

// Never destroyed: a socket's or worker's thread may still post while the process ends,
// after static destruction; such work is kept and never run.
Queue& TheQueue() {
    static Queue* const queue = new Queue;
    return *queue;
}

}  // namespace

void MainThreadQueue::Post(Work work) {
    if (!work) {
        return;
    }
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    Queue& queue = TheQueue();
    {
        std::lock_guard lock(queue.mutex);
        if (queue.pending.empty()) {
            return 0;
        }
        queue.running.swap(queue.pending);
    }
    // Index loop: RunPending is not re-entered (work runs on the main thread
    // only), and new posts go to the other vector.
    std::size_t ran = queue.running.size();
    for (auto& work : queue.running) {
        CallbackGuard::Run(work);
    }
    queue.running.clear();
    return ran;
}

void MainThreadQueue::Clear() {
    Queue& queue = TheQueue();
    std::vector<Work> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.pending);
    }
}

std::size_t MainThreadQueue::PendingCount() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.pending.size();
}

}  // namespace Engine
