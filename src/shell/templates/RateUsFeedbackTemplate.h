#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

// The feedback dialog after a low rating: its button only closes it; nothing is recorded or sent.
class RateUsFeedbackTemplate : public QuorelCore::BaseDialog {
  public:
    Engine::Ref<Canvas::Button> okBtn;

    // "closeBtn" and "okBtn": paths below the dialog's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    std::string m_closeBtnPath;
    std::string m_okBtnPath;
};

}  // namespace ProjectApp
