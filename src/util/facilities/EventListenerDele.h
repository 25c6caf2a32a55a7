#pragma once

#include "engine/input/EventAction.h"
#include "util/facilities/EventNodeData.h"

namespace QuorelCore {

// A listener of an event node: a receiving object and a handler taking the
// event. Made with EventListenerDele::Of<&Receiver::OnEvent>(receiver); two
// made from the same object and handler compare equal.
using EventListenerDele = Engine::EventAction<EventNodeData<>&>;

}  // namespace QuorelCore
