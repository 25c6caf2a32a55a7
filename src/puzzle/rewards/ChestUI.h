#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUI.h"

namespace ProjectApp::Data {
struct BaseRandomChestVO;
}  // namespace ProjectApp::Data
namespace UI::G502_randomChest {
class com_chest;
}  // namespace UI::G502_randomChest

namespace ProjectApp {

class RandomChestModel;
class RandomChestUICtrl;

// The random chest window: the closed chest (or gift) with its open and give-up buttons, then
// the coins drawn or the prop, whose icon grows over the window and flies to the top bar.
class ChestUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "ChestUI";
    static constexpr int32_t PageClosed = 0;
    static constexpr int32_t PageChest = 1;
    static constexpr int32_t PageProp = 2;
    static constexpr int32_t PageGpCard = 3;
    static constexpr int32_t PageGiftClosed = 4;
    static constexpr float PropGrowSeconds = 1.0f;
    static constexpr float PropFlyDelay = 2.0f;
    static constexpr float PropFlySeconds = 0.5f;

    explicit ChestUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~ChestUI() override;

    RandomChestUICtrl* ctrl = nullptr;
    RandomChestModel* model = nullptr;
    UI::G502_randomChest::com_chest* ui = nullptr;

    void SetCoin(int32_t coin);
    void SetRewardStatus(int32_t page);
    // The chest icon's position in the window.
    Engine::Vector2 GetChestIconPos() const;
    // The chest icon's position on the screen toolkit's root.
    Engine::Vector2 GetChestPos() const;
    // The window has no hint text.
    void SetHintText(std::string_view /*text*/) {}
    // The prop's icon grows over the window, the window closes, and the icon flies to the top
    // bar's prop button, where the prop is counted.
    void ProduceProp(const Data::BaseRandomChestVO& row);
    // The rising "+1" at a position of the root.
    static void ProduceAddUI(Engine::Vector2 position);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnClose() override;
};

}  // namespace ProjectApp
