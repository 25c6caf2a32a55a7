#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "util/facilities/EventListenerDele.h"
#include "util/facilities/EventNode.h"

namespace QuorelCore {

// The book-keeper a listening object keeps of what it attached, on any
// number of nodes, so that it can detach everything in one call. It asks the
// nodes whether a listener is active, so it is used on their updating thread.
class EventNodeListener {
  public:
    // One recorded attachment. A node destroyed since is skipped.
    class EventListenerData {
      public:
        EventListenerData(EventListenerDele dele, EventNode* dis, std::string type,
                          int32_t priority = 0, bool dispatchOnce = false);

        // Requests the detachment of this attachment on its node.
        void DetachListener() const;

        EventListenerDele dele;
        Engine::Ref<EventNode> dis;
        bool dispatchOnce;
        int32_t priority;
        std::string type;
    };

    void AddListener(EventNode* node, const EventListenerDele& listener, int32_t key,
                     int32_t priority = 0, bool dispatchOnce = false);
    void AddListener(EventNode* node, const EventListenerDele& listener, std::string_view key,
                     int32_t priority = 0, bool dispatchOnce = false);
    void DetachListener(EventNode* node, const EventListenerDele& listener, std::string_view key);
    void DetachListenerAll();

    std::vector<EventListenerData> mlistener;
};

}  // namespace QuorelCore
