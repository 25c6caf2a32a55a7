/*
 * Registers the page component under a fixed string, which object templates have to match exactly.
 */
#include "activities/invite/InvitePageTypes.h"

#include "activities/invite/InviteTemplate.h"
#include "engine/scene/ComponentRegistry.h"

namespace ProjectApp {

void InvitePageTypes::Register() {
    Engine::ComponentRegistry::Register<InviteTemplate>("InviteTemplate");
}

}  // namespace ProjectApp
