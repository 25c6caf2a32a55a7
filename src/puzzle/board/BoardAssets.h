#pragma once

namespace QuorelCore {
class AssetLoader;
}  // namespace QuorelCore

namespace ProjectApp {

// Where the board takes its templates and sprites from: the current logical scene's loader
// (the start-up scene, where the board's assets are cached), else the global loader.
struct BoardAssets {
    static QuorelCore::AssetLoader& Loader();
};

}  // namespace ProjectApp
