#pragma once

#include <cstddef>
#include <functional>
#include <vector>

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

}  // namespace Canvas
