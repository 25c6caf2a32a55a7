#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// Loads lists of assets in the background, a few per frame: the permanent assets at start-up and
// each logical scene's preload list. The loads come with the resource loaders. Main thread only.
class LoadPipelineMgr : public BaseMgr<LoadPipelineMgr> {};

}  // namespace QuorelCore
