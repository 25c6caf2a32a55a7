#pragma once

#include "presentation/BaseUI.h"

namespace UI::MM506_SpecialOffersPanel {
class com_specialChest;
}  // namespace UI::MM506_SpecialOffersPanel

namespace ProjectApp {

class SpecialChestModel;
class SpecialChestUICtrl;

// The two chest buttons of the offers panel, lent to the chest controller while the panel is
// open. It is a view, never opened as a screen: the chest controller builds one on the panel's
// component and drops it when the panel closes.
class SpecialChestUI : public QuorelCore::BaseUI {
  public:
    // The form the module registry files; it shows nothing.
    explicit SpecialChestUI(QuorelCore::BaseUICtrl& uiCtrl);
    // Routes the two buttons to the controller and draws the counts at once.
    SpecialChestUI(UI::MM506_SpecialOffersPanel::com_specialChest* ui, SpecialChestUICtrl& ctrl,
                   SpecialChestModel* model);

    UI::MM506_SpecialOffersPanel::com_specialChest* ui = nullptr;
    SpecialChestUICtrl* ctrl = nullptr;
    SpecialChestModel* model = nullptr;

    // The counts and countdowns from the player's preferences.
    void UpdateUI();

  private:
    void Init();
    void UpdateFreeChest();
    void UpdateVideoChest();
};

}  // namespace ProjectApp
