#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/mgr/BaseMgr.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace QuorelCore {

// Keeps the permanent materials, shaders and fonts once the permanent assets have loaded, by
// their resource path. The engine compiles nothing ahead of drawing, so there is no shader
// warm-up to run. Main thread only.
class GraphicsMgr : public BaseMgr<GraphicsMgr> {
  public:
    // Takes every permanent material, shader and font from the global loader's cache.
    void InitPermanentGraphics();
    void Dispose() override;

    // The kept asset; null (logged) for a path that was not kept at start-up.
    std::shared_ptr<const Engine::Shader> GetShader(std::string_view path) const;
    std::shared_ptr<const Engine::Material> GetMaterial(std::string_view path) const;
    std::shared_ptr<const Engine::Font> GetFont(std::string_view path) const;

  private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    template <class T>
    static std::shared_ptr<const T> Find(const Cache<T>& cache, std::string_view path);

    Cache<Engine::Shader> shaderCacheDict;
    Cache<Engine::Material> materialCacheDict;
    Cache<Engine::Font> fontCacheDict;
};

}  // namespace QuorelCore
