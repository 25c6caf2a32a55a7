#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

// The settings dialog: a rate-us button, which replaces it by the rate-us dialog of its own
// template, and a balance button, which replaces it by the gift-card balance page.
class SettingsTemplate : public QuorelCore::BaseDialog {
  public:
    static constexpr std::string_view GiftBalancePrefab =
        "Prefab/Settings/Balance/GiftBalancePrefab";

    Engine::Ref<Canvas::Button> rateUsBtn;
    Engine::Ref<Canvas::Button> balanceBtn;
    // The resource path of the rate-us dialog's template.
    std::string rateUsTemplate;

    void OnRateUsBtnClick();
    void OnBalanceBtnClick();

    // "closeBtn", "rateUsBtn", "balanceBtn" (paths below the dialog's object) and
    // "rateUsTemplate".
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    // Only the background and the opening: this dialog is no page of its own.
    void Start() override;

  private:
    std::string m_closeBtnPath;
    std::string m_rateUsBtnPath;
    std::string m_balanceBtnPath;
};

}  // namespace ProjectApp
