#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "presentation/screens/pages/BasePage.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace QuorelCore {

class BackToolbar;

// A page with the shared toolbar, whose back button finishes the page.
class BaseTemplate : public BasePage {
  public:
    Engine::Ref<BackToolbar> _backToolbar;

    // Adds the toolbar in front of the page's content; pages call it before their first frame.
    void ShowToolbar();
    void SetCoins(int32_t coins);
    void SetPpCardValues(float value);
    // Destroys the page's object.
    void Finish();
    static void DestoryChildrens(Engine::SceneObject* parent);
};

}  // namespace QuorelCore
