#pragma once

namespace ProjectApp {

// Connects the lower layers to the higher ones they ask things of. Each lower layer owns a small
// hook named for what it asks (the server channel's send, the resource manager's text assets,
// the native platform's set-up ...); this fills every hook with the class above that answers it.
// Runs first in the game's main function, before any manager exists.
class LayerSeams {
  public:
    static void Fill();
};

}  // namespace ProjectApp
