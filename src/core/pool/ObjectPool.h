#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "util/log/LogUtil.h"

namespace QuorelCore {

// A stack pool of objects of one class. Objects travel as unique_ptr: the
// holder owns what it took, and giving it back hands ownership to the pool, so
// an object has one owner at a time. Reuse is last-in, first-out; the pool
// never shrinks by itself.
template <class T>
class ObjectPool {
  public:
    using Action = std::function<void(T&)>;

    ObjectPool() = default;
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(Action actionOnNew, Action actionOnGet, Action actionOnRelease)
        : m_ActionOnNew(std::move(actionOnNew)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element = m_Stack.empty() ? Create() : Pop();
        Run(m_ActionOnGet, *element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (!element) {
            return;
        }
        if (!m_Stack.empty() && m_Stack.back().get() == element.get()) {
            LogUtil::LogError(
                "[ObjectPool]Error: Trying to destroy object that is already released to pool!");
            // The pool already owns this object; keeping a second claim on it
            // would hand it to two holders and free it twice.
            (void)element.release();
            return;
        }
        Run(m_ActionOnRelease, *element);
        m_Stack.push_back(std::move(element));
    }

    // The resting objects are dropped; they still count as handed out.
    void Clear() { m_Stack.clear(); }

    void Dispose() {
        std::vector<std::unique_ptr<T>>().swap(m_Stack);
        m_ActionOnNew = nullptr;
        m_ActionOnGet = nullptr;
        m_ActionOnRelease = nullptr;
    }

    int32_t CountAll() const { return m_CountAll; }
    int32_t CountInactive() const { return static_cast<int32_t>(m_Stack.size()); }
    int32_t CountActive() const { return m_CountAll - CountInactive(); }

  private:
    static void Run(const Action& action, T& element) {
        if (action) {
            action(element);
        }
    }

    std::unique_ptr<T> Create() {
        auto element = std::make_unique<T>();
        ++m_CountAll;
        Run(m_ActionOnNew, *element);
        return element;
    }

    std::unique_ptr<T> Pop() {
        std::unique_ptr<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        return element;
    }

    std::vector<std::unique_ptr<T>> m_Stack;
    Action m_ActionOnNew;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int32_t m_CountAll = 0;
};

// The one pool of a container type whose objects are emptied on their way back.
// It is never destroyed, so that objects torn down at process exit may still
// give their containers back.
template <class Container>
ObjectPool<Container>& ClearingPool() {
    static auto* pool = new ObjectPool<Container>(nullptr, [](Container& c) { c.clear(); });
    return *pool;
}

}  // namespace QuorelCore
