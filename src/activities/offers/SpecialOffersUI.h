#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/Conf.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Loader;
}  // namespace Toolkit

namespace UI::MM506_SpecialOffersPanel {
class com_specialOffers;
}  // namespace UI::MM506_SpecialOffersPanel

namespace ProjectApp {

class SpecialOffersUICtrl;

// The offers panel: one entry per offer-wall provider of the login configuration, the promotion
// tasks, and the chest pair whose buttons it lends to the chest controller while open.
class SpecialOffersUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "SpecialOffersUI";
    static constexpr const char* OfferWallCoins = "+9999";

    // One offer wall the panel knows: its name in the orders, the title shown, the icon file.
    struct OfferWall {
        std::string_view name;
        std::string_view title;
        std::string_view icon;
    };
    static constexpr OfferWall OfferWalls[] = {
        {"Fyber", "FYBER", "fyber.png"},
        {"IronSource", "IronSource", "ironsource.png"},
        {"Tapjoy", "TOPJOY", "tapjoy.png"},
    };

    explicit SpecialOffersUI(QuorelCore::BaseUICtrl& uiCtrl);

    SpecialOffersUICtrl* ctrl = nullptr;
    UI::MM506_SpecialOffersPanel::com_specialOffers* ui = nullptr;

    void InitOfferWall();
    void AddOfferWallItem(const std::string& name);
    void InitPromoTasks(const std::vector<Protocol::AppPromoTaskConfig>& tasks);
    void AddPromoTaskItem(const Protocol::AppPromoTaskConfig& task);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnClose() override;

  private:
    // The picture at `url` into `loader`, only while this panel is still open.
    void LoadPicture(Toolkit::Loader* loader, const std::string& url);
};

}  // namespace ProjectApp
