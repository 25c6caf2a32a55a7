/*
 * Puts the shared toolbar into a page and forwards values to it. ShowToolbar creates the toolbar
 * and gives it a back action that leads to Finish, which destroys the page's object. Until
 * ShowToolbar has found a BackToolbar, SetCoins and SetPpCardValues do nothing, so values set
 * earlier are not kept.
 */
#include "presentation/screens/pages/BaseTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "presentation/screens/pages/BackToolbar.h"
#include "presentation/screens/pages/BaseDialog.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/scene/SceneObjectChainExtend.h"

namespace QuorelCore {

void BaseTemplate::ShowToolbar() {
    Engine::SceneObject* page = GetSceneObject();
    if (page == nullptr) {
        return;
    }
    Engine::SceneObject* toolbar =
        Engine::Resources::Instantiate(MmTemplatePathConst::BasePrefab, page);
    if (toolbar == nullptr) {
        return;
    }
    toolbar->SetAsFirstSibling();
    _backToolbar = toolbar->GetComponentInChildren<BackToolbar>(true);
    if (BackToolbar* found = _backToolbar.Get(); found != nullptr) {
        // The toolbar stores this action, so it captures a Ref to the page; a back tap after the
        // page has gone finds null and finishes nothing.
        Engine::Ref<BaseTemplate> self(this);
        found->SetBackAction([self] {
            if (BaseTemplate* owner = self.Get(); owner != nullptr) {
                owner->Finish();
            }
        });
    }
}

void BaseTemplate::SetCoins(int32_t coins) {
    if (BackToolbar* toolbar = _backToolbar.Get(); toolbar != nullptr) {
        toolbar->SetCoins(coins);
    }
}

void BaseTemplate::SetPpCardValues(float value) {
    if (BackToolbar* toolbar = _backToolbar.Get(); toolbar != nullptr) {
        toolbar->SetPpCardValues(value);
    }
}

void BaseTemplate::Finish() {
    SceneObjectChainExtend::DestroySelf(GetSceneObject());
}

void BaseTemplate::DestoryChildrens(Engine::SceneObject* parent) {
    BaseDialog::DestoryChildrens(parent);
}

}  // namespace QuorelCore
