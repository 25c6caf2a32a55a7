/*
 * Stores the event system given at construction in a Ref and resolves it on request.
 */
#include "engine/input/EventData.h"

#include "engine/input/EventSystem.h"

namespace Engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

EventSystem* BaseEventData::GetEventSystem() const {
    return eventSystem_.Get();
}

}  // namespace Engine
