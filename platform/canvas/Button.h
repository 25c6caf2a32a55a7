#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace Canvas {

// The click listeners of a canvas button, run in the order they were added. A listener added or
// removed while they run takes effect from the next click.
class ClickEvent {
  public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }
    void Invoke() const;

  private:
    std::vector<Listener> listeners_;
};

// A pressable canvas element: a pointer click that lands on its object's graphic (or a child's,
// when that child has no click handler of its own) runs `onClick` while it is interactable.
class Button : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    ClickEvent onClick;
    bool interactable = true;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // A click from code, as a tap gives it.
    void Press();
};

}  // namespace Canvas
