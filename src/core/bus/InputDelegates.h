#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class BaseEventData;
class PointerEventData;
class SceneObject;
}  // namespace Engine

namespace QuorelCore {

// A callback field that holds several handlers, called in the order they were added. A handler
// may clear the field (or add to it) while it runs: the handlers after it in that call are then
// the ones the field holds at that moment. Main thread only.
template <class Arg>
class MulticastDelegate {
  public:
    using Handler = std::function<void(Arg&)>;

    MulticastDelegate() = default;
    MulticastDelegate(std::nullptr_t) {}  // NOLINT: "none", as fields are cleared
    MulticastDelegate(Handler handler) { Add(std::move(handler)); }  // NOLINT: one handler

    MulticastDelegate& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Add(Handler handler) {
        if (handler) {
            handlers_.push_back(std::move(handler));
        }
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }
    explicit operator bool() const { return !handlers_.empty(); }

    void operator()(Arg& arg) const {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            // A copy: the handler may clear the field it is called from.
            const Handler handler = handlers_[i];
            handler(arg);
        }
    }

  private:
    std::vector<Handler> handlers_;
};

// Callbacks of the pointer listeners of the screen toolkit and world objects.
// The engine's records are lent for the call only.

// Select, deselect, submit and update-select.
using VoidBaseDataDelegate = MulticastDelegate<Engine::BaseEventData>;
// Pointer enter and exit, press, release, click, double click, long-press
// release, scroll, drag and drop.
using VoidDataDelegate = MulticastDelegate<Engine::PointerEventData>;
// Long press, reporting the listener's own scene object.
using VoidSceneObjectDelegate = MulticastDelegate<Engine::SceneObject>;

}  // namespace QuorelCore
