/*
 * Hands tasks from the posting threads to one worker through a queue under a mutex. The lock is
 * released before a batch runs, so posting goes on during a commit.
 */
#include "devserver/StoreThread.h"

#include <utility>

#include "devserver/PlayerStore.h"

namespace DevServer {

// The thread starts here and Loop uses the other members at once, so thread_ must stay the last
// one declared.
StoreThread::StoreThread(PlayerStore& store, std::function<void(bool committed)> settle)
    : store_(store), settle_(std::move(settle)), thread_([this] { Loop(); }) {}

StoreThread::~StoreThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_one();
    thread_.join();
}

void StoreThread::Post(Task task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    posted_.notify_one();
}

std::deque<StoreThread::Task> StoreThread::Take() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    std::deque<Task> batch;
    // With 600 tasks waiting, the batches are 256, 256 and 88.
    while (!queue_.empty() && batch.size() < MaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
    return batch;
}

void StoreThread::Loop() {
    for (std::deque<Task> batch = Take(); !batch.empty(); batch = Take()) {
        store_.BeginBatch();
        for (Task& task : batch) {
            task();
        }
        settle_(store_.EndBatch());
    }
}

}  // namespace DevServer
