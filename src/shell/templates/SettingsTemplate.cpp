/*
 * Swaps the settings dialog for another one when either of its buttons is tapped. Awake resolves
 * the buttons and Start attaches a listener to those found; each handler destroys this dialog's
 * object and then asks TemplateDialogSeams for what comes next. The rate-us template is named by
 * the object template, the balance page by a constant.
 */
#include "shell/templates/SettingsTemplate.h"

#include "canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateFields.h"
#include "engine/storage/Resources.h"
#include "shell/templates/TemplateDialogSeams.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace ProjectApp {

void SettingsTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_closeBtnPath = fields.GetString("closeBtn", "");
    m_rateUsBtnPath = fields.GetString("rateUsBtn", "");
    m_balanceBtnPath = fields.GetString("balanceBtn", "");
    // Unlike the button paths this is a resource path, so Awake does not resolve it; it is used on
    // the tap.
    rateUsTemplate = fields.GetString("rateUsTemplate", "");
}

void SettingsTemplate::Awake() {
    closeBtn = TemplateLink::Get<Canvas::Button>(*this, m_closeBtnPath);
    rateUsBtn = TemplateLink::Get<Canvas::Button>(*this, m_rateUsBtnPath);
    balanceBtn = TemplateLink::Get<Canvas::Button>(*this, m_balanceBtnPath);
    BaseDialog::Awake();
}

void SettingsTemplate::Start() {
    ShowBg();
    Engine::Ref<SettingsTemplate> self(this);
    if (Canvas::Button* button = rateUsBtn.Get()) {
        button->onClick.AddListener([self] {
            if (SettingsTemplate* dialog = self.Get()) {
                dialog->OnRateUsBtnClick();
            }
        });
    }
    if (Canvas::Button* button = balanceBtn.Get()) {
        button->onClick.AddListener([self] {
            if (SettingsTemplate* dialog = self.Get()) {
                dialog->OnBalanceBtnClick();
            }
        });
    }
}

void SettingsTemplate::OnRateUsBtnClick() {
    Engine::Object::Destroy(GetSceneObject());
    // The template is instantiated under the money canvas. Without a canvas the settings dialog
    // still goes and nothing takes its place.
    if (Engine::SceneObject* canvas = TemplateDialogSeams::MmCanvas()) {
        Engine::Resources::Instantiate(rateUsTemplate, canvas);
    }
}

void SettingsTemplate::OnBalanceBtnClick() {
    Engine::Object::Destroy(GetSceneObject());
    // The opener finds the canvas itself, so none is passed; its result is ignored, and when it
    // gives null the player is just back without the settings.
    TemplateDialogSeams::OpenTemplate(GiftBalancePrefab);
}

}  // namespace ProjectApp
