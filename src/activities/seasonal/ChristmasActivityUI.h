#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/MathTypes.h"
#include "engine/time/Routine.h"
#include "presentation/BaseUI.h"

namespace UI::MM510_ChristmasActivity {
class com_ChristmasActivity;
class com_christmasSign;
class com_longtask;
class com_LouckSpin;
class com_prize;
class com_title;
}  // namespace UI::MM510_ChristmasActivity

namespace ProjectApp {

class ChristmasActivityModel;
class ChristmasActivityUICtrl;

// The seasonal event's window: the phone prize, the seven-day sign-in, the eight-cell marquee
// wheel and the five level tasks, in one list. A spin runs the marquee as a routine that slows
// down towards the drawn cell; while it runs the list takes no touches.
class ChristmasActivityUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "ChristmasActivityUI";
    static constexpr std::string_view SpinSound = "Christmas_Spin";
    static constexpr float StartWait = 0.3f;
    static constexpr int32_t Cells = 8;

    explicit ChristmasActivityUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~ChristmasActivityUI() override;

    ChristmasActivityUICtrl* ctrl = nullptr;
    ChristmasActivityModel* model = nullptr;
    UI::MM510_ChristmasActivity::com_ChristmasActivity* ui = nullptr;
    UI::MM510_ChristmasActivity::com_prize* prize = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSign* sign = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpin* louck = nullptr;
    UI::MM510_ChristmasActivity::com_longtask* task = nullptr;
    // Delay of the marquee's next step, in seconds.
    float waiTime = StartWait;
    // Where every reward flight of the event starts, in root coordinates.
    Engine::Vector2 startPos{};

    void UpdatePhoneValue();
    void UpdateSignState();
    void UpdateTask(bool first);
    // Stops a running marquee (only its own routine) and pays its drawn cell at once.
    void StopMarquee();
    bool IsMarqueeRunning() const { return marqueeRunning; }

    // The delay of marquee step i for the drawn cell k and last step m, from the current one.
    static float StepDelay(int32_t i, int32_t k, int32_t m, float current);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;
    void OnClose() override;

  private:
    void BindPrize();
    void BindSign();
    void BindSpin();
    static void BindTitle(UI::MM510_ChristmasActivity::com_title* title);
    void ShowExplain(bool show);
    void PrepareSpinPanel();
    void SetSpinButtonPages();
    void SetActive(bool active);
    void OnSpinClick();
    void StartMarquee();
    void OrderPanels();
    Engine::Routine Marquee();
    void FinishMarquee();

    Engine::RoutineHandle marquee;
    bool marqueeRunning = false;
};

}  // namespace ProjectApp
