#pragma once

#include "money/pages/PageParts.h"
#include "money/pages/ppcard/PpCardCtrlHolder.h"
#include "presentation/screens/pages/BaseTemplate.h"

namespace Mm::Scripts::UI::PpCard {

// A full page of the PP-card road, with the card rules.
class BasePpCardTemplate : public QuorelCore::BaseTemplate {
  public:
    ProjectApp::PPCardCtrl* ppCardCtrl = nullptr;

    void Awake() override;

  protected:
    ProjectApp::PageParts parts;

  private:
    PpCardCtrlHolder m_ctrl;
};

}  // namespace Mm::Scripts::UI::PpCard
