#pragma once

#include <memory>
#include <utility>

namespace QuorelCore {

// An engine event object that exists only once a listener has been added:
// removing from, or invoking, an absent event does nothing.
template <class Event>
class LazyEvent {
  public:
    using Action = typename Event::Action;

    // What an owner's public event gives out: adding and removing only.
    class Access {
      public:
        explicit Access(LazyEvent& event) : event_(&event) {}
        void Add(const Action& action) { event_->Add(action); }
        void Remove(const Action& action) { event_->Remove(action); }

      private:
        LazyEvent* event_;
    };

    void Add(const Action& action) {
        if (!event_) {
            event_ = std::make_unique<Event>();
        }
        event_->AddListener(action);
    }
    void Remove(const Action& action) {
        if (event_) {
            event_->RemoveListener(action);
        }
    }
    template <class... A>
    void Invoke(A&&... args) const {
        if (event_) {
            event_->Invoke(std::forward<A>(args)...);
        }
    }
    void Drop() { event_.reset(); }
    const Event* Get() const { return event_.get(); }

  private:
    std::unique_ptr<Event> event_;
};

}  // namespace QuorelCore
