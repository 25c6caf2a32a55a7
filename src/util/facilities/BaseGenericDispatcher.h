#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bus/ListenerTable.h"
#include "util/facilities/GenericArgs.h"
#include "util/facilities/GenericListener.h"

namespace QuorelCore {

// A singleton bus (one per concrete class T) keyed by signed 32-bit ids whose
// listeners take zero to four typed arguments. One table, in the order of
// addition; a dispatch runs the id's listeners at once, on the caller's
// thread. Listeners of different shapes may share an id: a dispatch calls
// each with its own arguments, and a listener of another shape fails with
// ListenerShapeMismatch, which is handled like any exception of a listener:
// logged when the list holds two or more, passed to the caller when it holds
// one. Main thread only; no lock.
template <class T>
class BaseGenericDispatcher {
  public:
    BaseGenericDispatcher(const BaseGenericDispatcher&) = delete;
    BaseGenericDispatcher& operator=(const BaseGenericDispatcher&) = delete;

    static T* Instance() {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
        }
        return m_instance.get();
    }

    // No duplicate check: an equal listener added twice runs twice.
    void AddListener(int32_t id, const GenericListener& listener) { listeners.Add(id, listener); }
    // Removes the first equal listener, if there is one.
    void RemoveListener(int32_t id, const GenericListener& listener) {
        listeners.Remove(id, listener);
    }

    // The arguments are handed by reference to every listener; their types,
    // without const and reference, are the dispatch's shape.
    template <class... A>
    requires(sizeof...(A) <= GenericArgs::kMaxArgs) void Dispatch(int32_t id, const A&... args) {
        const GenericArgs::Values<A...> values(args...);
        listeners.Invoke(id, GenericArgs::Of<A...>(values));
    }

    // The next Instance makes a new bus. This one stays alive, empty, until
    // the process ends, so that references cached by its users never dangle.
    void Dispose() {
        if (m_instance.get() == this) {
            s_disposed.push_back(std::move(m_instance));
        }
        listeners.Clear();
    }

  protected:
    BaseGenericDispatcher() = default;
    ~BaseGenericDispatcher() = default;

  private:
    ListenerTable<int32_t, GenericArgs> listeners;

    static inline std::unique_ptr<T> m_instance;
    static inline std::vector<std::unique_ptr<T>> s_disposed;
};

}  // namespace QuorelCore
