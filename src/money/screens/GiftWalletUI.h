#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "net/protocol/PlayerInfoRecords.h"
#include "presentation/BaseUI.h"
#include "util/text/CompatableValues.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::MM502_redeem {
class com_giftWallet;
}  // namespace UI::MM502_redeem

namespace ProjectApp {

class GiftWalletItemGCtrl;
class GiftWalletUICtrl;
class InfoModel;

// The gift wallet's list: the gift records of the latest user info, one row controller per
// list cell; it keeps nothing itself.
class GiftWalletUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "GiftWalletUI";

    explicit GiftWalletUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~GiftWalletUI() override;

    GiftWalletUICtrl* ctrl = nullptr;
    InfoModel* infoModel = nullptr;
    UI::MM502_redeem::com_giftWallet* ui = nullptr;
    std::unique_ptr<
        QuorelCore::CompatableValues<Toolkit::Object*, std::unique_ptr<GiftWalletItemGCtrl>>>
        mGiftWalletItems;

    // The user info's gift records; null when it holds none.
    const std::vector<Protocol::GiftRecordData>* DiamondsCardList() const;
    void OnUpdataInfo();
    void GiftWalletItemRenderList(int index, Toolkit::Object& cell);
    std::unique_ptr<GiftWalletItemGCtrl> NewGiftWalletItem(Toolkit::Object* cell);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
