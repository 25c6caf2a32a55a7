#pragma once

#include "money/pages/PageParts.h"
#include "money/pages/ppcard/PpCardCtrlHolder.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace Mm::Scripts::UI::PpCard {

// A dialog of the PP-card road: the card rules, and the background shown at its start.
class BasePpCardDialog : public QuorelCore::BaseDialog {
  public:
    ProjectApp::PPCardCtrl* ppCardCtrl = nullptr;

    // "closeBtn": a path below the page's object; pages read their own parts after it.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  protected:
    ProjectApp::PageParts parts;

  private:
    PpCardCtrlHolder m_ctrl;
};

}  // namespace Mm::Scripts::UI::PpCard
