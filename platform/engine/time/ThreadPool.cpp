#include "engine/time/ThreadPool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/UnhandledException.h"
#include "engine/time/CallbackGuard.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxWorkers = ThreadPool::MaxWorkers;

class WorkerPool {
  public:
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& worker : workers_) {
            worker.join();
        }
    }

    void Queue(ThreadPool::Work work) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        // A new worker counts as idle from its start, so that a burst of
        // work does not start more workers than it needs.
        if (idle_ < queue_.size() && workers_.size() < kMaxWorkers) {
            ++idle_;
            workers_.emplace_back([this] { WorkLoop(); });
        }
        wake_.notify_one();
    }

    int Count() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(workers_.size());
    }

  private:
    void WorkLoop() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            --idle_;
            ThreadPool::Work work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Run(work);
            lock.lock();
            ++idle_;
        }
    }

    // An exception must not leave a worker: it would end the process.
    // It is logged, and reported as unhandled, which is what it is.
    static void Run(const ThreadPool::Work& work) {
        try {
            work();
        } catch (...) {
            CallbackGuard::LogException(std::current_exception());
            UnhandledException::Raise(std::current_exception());
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<ThreadPool::Work> queue_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

}  // namespace

void ThreadPool::QueueWork(Work work) {
    if (work) {
        Pool().Queue(std::move(work));
    }
}

int ThreadPool::WorkerCount() {
    return Pool().Count();
}

void ThreadPool::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace Engine
