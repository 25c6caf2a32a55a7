/*
 * Registers the event system, its input module and the log viewer as component types, each under
 * its class name.
 */
#include "engine/EventSystem.h"

#include "engine/ComponentRegistry.h"
#include "engine/LogViewer.h"

namespace Engine {

void EventSystem::RegisterBuiltinTypes() {
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
    ComponentRegistry::Register<LogViewer>("LogViewer");
}

}  // namespace Engine
