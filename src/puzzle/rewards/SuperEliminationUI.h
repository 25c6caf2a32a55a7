#pragma once

#include "presentation/BaseUI.h"

namespace ProjectApp {

// The big-clear chest's own screen, filed under its class name with its settings. It is never
// opened: the chest is shown in the shared reward window instead.
class SuperEliminationUI : public QuorelCore::BaseUI {
  public:
    using BaseUI::BaseUI;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override {
        info.packageName = "G000_SuperElimination";
        info.assetName = "UI_SuperElimination";
        info.layerType = QuorelCore::UILayerType::Normal;
    }
};

}  // namespace ProjectApp
