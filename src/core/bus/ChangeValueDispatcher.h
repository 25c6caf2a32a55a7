#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/bind/ChangeValue.h"
#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

// A text-keyed change bus. Typed (T): the payload is a ChangeValue<T> that the
// bus owns and refills for every change of that type, so a change allocates
// nothing. Untyped (void): for changes that carry no old and new value.
//
// A listener of one change may make another change of the same type while it
// runs. One shared value would then be overwritten under the listeners of the
// first change that come later, so each nesting depth has a value of its own:
// changeValue at the outermost depth, one more kept for each deeper level the
// first time it is reached and reused from then on.
template <class Derived, class T>
class ChangeValueDispatcher : public BaseDispatcher<Derived, std::string, ChangeValue<T>> {
    using Base = BaseDispatcher<Derived, std::string, ChangeValue<T>>;

  public:
    ChangeValue<T> changeValue;

    // The value the next DispatchChange carries: fill it, then dispatch it.
    ChangeValue<T>& NextChangeValue() {
        if (m_depth == 0) {
            return changeValue;
        }
        while (m_nested.size() < m_depth) {
            m_nested.push_back(std::make_unique<ChangeValue<T>>());
        }
        return *m_nested[m_depth - 1];
    }

    // Dispatches the value NextChangeValue gave, one depth deeper while its
    // listeners run.
    void DispatchChange(typename Base::MsgView id, const ChangeValue<T>& value) {
        DepthGuard guard(m_depth);
        this->Dispatch(id, value);
    }

    // The change from oldValue to newValue, in one call.
    void DispatchChange(typename Base::MsgView id, const T& oldValue, const T& newValue) {
        ChangeValue<T>& value = NextChangeValue();
        value.oldValue = oldValue;
        value.newValue = newValue;
        DispatchChange(id, value);
    }

  private:
    // Leaves the depth as it found it, also when a lone listener throws.
    struct DepthGuard {
        explicit DepthGuard(std::size_t& depth) : m_depth(depth) { ++m_depth; }
        ~DepthGuard() { --m_depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        std::size_t& m_depth;
    };

    std::vector<std::unique_ptr<ChangeValue<T>>> m_nested;
    std::size_t m_depth = 0;
};

template <class Derived>
class ChangeValueDispatcher<Derived, void> : public BaseDispatcher<Derived, std::string, Payload> {
};

}  // namespace QuorelCore
