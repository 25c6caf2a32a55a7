#include "canvas/ClickEvent.h"

#include <utility>

namespace Canvas {

void ClickEvent::AddListener(Listener listener) {
    if (listener) {
        listeners_.push_back(std::move(listener));
    }
}

void ClickEvent::Invoke() const {
    // A copy: a listener may add or remove listeners, or destroy the button.
    const std::vector<Listener> running = listeners_;
    for (const Listener& listener : running) {
        listener();
    }
}

}  // namespace Canvas
