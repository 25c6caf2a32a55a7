#pragma once

#include <type_traits>

#include "util/facilities/BasicStackMachine.h"
#include "util/facilities/IState.h"

namespace QuorelCore {

// How a plain stack machine holds a state it does not own.
template <class T>
class StackStatePointer {
  public:
    StackStatePointer(T* state) : state_(state) {}
    T* Get() const { return state_; }

  private:
    T* state_;
};

// A stack of states of a plain object, stepped by its owner: only the top
// state is current, the states below wait to be resumed. Main thread only.
template <class T>
class StackMachine : public BasicStackMachine<T, StackStatePointer<T>> {
    static_assert(std::is_base_of_v<IStackState, T>, "a stack machine holds stack states");

  public:
    StackMachine() = default;
    StackMachine(const StackMachine&) = delete;
    StackMachine& operator=(const StackMachine&) = delete;

    // Stops the top state (OnLeave with Stop) and empties the stack.
    virtual void Dispose() { this->StopAll(); }
};

}  // namespace QuorelCore
