#pragma once

#include <functional>

namespace Engine {

// The process's pool of worker threads. Work queued from any thread runs on
// a worker, in the order queued when a worker is free; the pool grows while
// every worker is busy, up to MaxWorkers, and keeps its idle workers. Work
// that throws is logged on the console and the worker goes on.
class ThreadPool {
  public:
    using Work = std::function<void()>;

    static constexpr int MaxWorkers = 64;

    static void QueueWork(Work work);
    // Workers started so far.
    static int WorkerCount();
    // Suspends the calling thread.
    static void Sleep(int milliseconds);
};

}  // namespace Engine
