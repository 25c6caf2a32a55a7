#pragma once

#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

// The template shop's success dialog; its OK button closes it.
class RedeemSuccessTemplate : public QuorelCore::BaseDialog {
  public:
    Engine::Ref<Canvas::Button> okBtn;

    // "closeBtn" and "okBtn": paths below the dialog's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    PageParts m_parts;
};

}  // namespace ProjectApp
