/*
 * Adds the close button, background and opening animation to a page. ShowBg picks the content,
 * shrinks it, puts the background behind it and starts PlayOpenAni, which can also be called again
 * by itself to replay from the current scale.
 */
#include "presentation/screens/pages/BaseDialog.h"

#include "canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"

namespace QuorelCore {

void BaseDialog::Awake() {
    if (Canvas::Button* button = closeBtn.Get(); button != nullptr) {
        Engine::Ref<BaseDialog> self(this);
        button->onClick.AddListener([self] {
            if (BaseDialog* dialog = self.Get(); dialog != nullptr) {
                dialog->OnCloseBtnClick();
            }
        });
    }
    // BasePage::Start pushes this flag on the banner stack, so a dialog that wants another value
    // has to set it after this Awake and before Start.
    isShowBannerAd = true;
}

void BaseDialog::Start() {
    BasePage::Start();
}

void BaseDialog::OnDestroy() {
    m_openAni.Kill();
    BasePage::OnDestroy();
}

void BaseDialog::ShowBg() {
    Engine::SceneObject* dialog = GetSceneObject();
    if (dialog == nullptr) {
        return;
    }
    // Counted before the background is added, which would make a second child and leave the
    // content unrecognised.
    if (dialog->ChildCount() == 1) {
        Engine::SceneObject* content = dialog->GetChild(0);
        aniTransform = content;
        content->GetTransform().SetLocalScale({StartScale, StartScale, StartScale});
    }
    if (Engine::SceneObject* bg =
            Engine::Resources::Instantiate(MmTemplatePathConst::BaseDialog, dialog);
        bg != nullptr) {
        bg->SetAsFirstSibling();
    }
    PlayOpenAni();
}

void BaseDialog::PlayOpenAni() {
    Engine::SceneObject* content = aniTransform.Get();
    if (content == nullptr) {
        return;
    }
    // Stops an earlier run first, so that two sequences do not scale the same content. From ShowBg
    // the scale goes 0.1 to 1.2 in 0.3 s, then to 1.0 in 0.1 s, 0.4 s in all.
    m_openAni.Kill();
    Engine::Transform& transform = content->GetTransform();
    m_openAni = Tween::CreateSequence();
    m_openAni.Append(Tween::Scale(transform, PopScale, PopSeconds))
        .Append(Tween::Scale(transform, 1.0f, SettleSeconds))
        .SetUnscaledTime()
        .SetLink(content);
}

void BaseDialog::OnCloseBtnClick() {
    Engine::Object::Destroy(GetSceneObject());
}

void BaseDialog::DestoryChildrens(Engine::SceneObject* parent) {
    if (parent == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        Engine::Object::Destroy(parent->GetChild(i));
    }
}

}  // namespace QuorelCore
