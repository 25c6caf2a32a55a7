#include "puzzle/screens/GameScene.h"

namespace ProjectApp {

QuorelCore::AssetLoader* GameScene::GetLoader() {
    if (Loader == nullptr) {
        Loader = std::make_unique<QuorelCore::AssetLoader>();
    }
    return Loader.get();
}

void GameScene::Dispose() {
    if (Loader != nullptr) {
        Loader->Dispose();
        Loader.reset();
    }
}

}  // namespace ProjectApp
