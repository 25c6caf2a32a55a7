#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "presentation/resources/DynamicAssetLoader.h"

namespace QuorelCore {

// Ties a dynamic loader to a scene object: when the object goes, the loader forgets its paths.
// At quit the loader is dropped first, so destruction during quit releases nothing.
class DynamicAssetLoaderComponent : public Engine::Component {
  public:
    void Set(std::shared_ptr<DynamicAssetLoader> value) { loader = std::move(value); }
    const std::shared_ptr<DynamicAssetLoader>& Loader() const { return loader; }

    void OnDestroy() override;
    void OnApplicationQuit() override { loader.reset(); }

  private:
    std::shared_ptr<DynamicAssetLoader> loader;
};

}  // namespace QuorelCore
