#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

class RatingBar;

// The rate-us dialog: a rating bar and a confirm button that leads four or five stars to the
// store-rating dialog and fewer to the feedback dialog.
class RateUsTemplate : public QuorelCore::BaseDialog {
  public:
    static constexpr std::string_view RateNowPrefab = "Prefab/RateUs/RateUsRateNowPrefab";
    static constexpr std::string_view FeedbackPrefab = "Prefab/RateUs/RateUsFeedbackPrefab";

    Engine::Ref<Canvas::Button> okBtn;
    Engine::Ref<RatingBar> ratingBar;

    void OnOkBtnClick();

    // "closeBtn", "okBtn" and "ratingBar": paths below the dialog's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    std::string m_closeBtnPath;
    std::string m_okBtnPath;
    std::string m_ratingBarPath;
};

}  // namespace ProjectApp
