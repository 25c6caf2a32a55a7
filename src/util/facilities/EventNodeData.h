#pragma once

#include <string>
#include <utility>

namespace QuorelCore {

// One event sent to an event node. EventNodeData<> is the plain event;
// EventNodeData<T> adds a payload. A listener that calls Break keeps the
// event from the listeners after it; nothing ever clears the flag.
template <class T = void>
class EventNodeData;

template <>
class EventNodeData<void> {
  public:
    explicit EventNodeData(std::string name) : name(std::move(name)) {}
    virtual ~EventNodeData() = default;

    void Break() { isBreak = true; }

    bool isBreak = false;
    std::string name;
};

template <class T>
class EventNodeData : public EventNodeData<void> {
  public:
    explicit EventNodeData(std::string name, T value = T())
        : EventNodeData<void>(std::move(name)), value(std::move(value)) {}

    T value;
};

}  // namespace QuorelCore
