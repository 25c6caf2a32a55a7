#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/MathTypes.h"
#include "engine/time/Routine.h"
#include "presentation/BaseUI.h"
#include "puzzle/rewards/PassItemData.h"

namespace UI::G105_passLevel {
class btn_passItem;
class com_passLevelReward;
}  // namespace UI::G105_passLevel

namespace ProjectApp::Data {
struct PassLevelRewardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

class PassLevelRewardUICtrl;

// The surprise window: four cash cards shown face up, turned and shuffled, then opened one by
// one (some after a rewarded video), each revealing the next prize of the controller's queue,
// and a bonus chest that pays once all four are open and closes the window. Every prize is paid
// when its flight has landed, also when the window has closed in between.
class PassLevelRewardUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PassLevelRewardUI";
    static constexpr std::string_view TAG = "[PassLevelRewardUI] ";
    static constexpr std::string_view NoRowError = "Wuzo PasssLevelRewardUI vo is null";
    static constexpr std::string_view PpkClickAudio = "ppk_click";
    static constexpr std::string_view VideoEvent = "video_ad_play";
    static constexpr std::string_view VideoEventParam = "PassReward";
    static constexpr int32_t Cards = 4;
    static constexpr float FacesSeconds = 1.2f;
    static constexpr float FlipSeconds = 0.3f;
    static constexpr float AfterFlipSeconds = 0.6f;
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float AfterGatherSeconds = 0.6f;
    static constexpr float AfterSpreadSeconds = 0.5f;

    explicit PassLevelRewardUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PassLevelRewardUI() override;

    PassLevelRewardUICtrl* ctrl = nullptr;
    UI::G105_passLevel::com_passLevelReward* ui = nullptr;
    // The card numbers of the weighted reveal order.
    std::array<int32_t, Cards> arrayDatas{1, 2, 3, 4};
    // The four card amounts in card order.
    std::vector<float> rewardList;
    // The row's video flag per card.
    std::vector<int32_t> isHaveVideo;
    // The cards' places, taken when the component is bound.
    std::array<Engine::Vector2, Cards> posArray{};

    // Cards opened so far.
    int32_t count() const { return mCount; }
    // The bonus prize; none until the window is filled.
    const std::optional<PassItemData>& data() const { return mData; }
    // The opening's turn and shuffle has ended and the cards take taps.
    bool IsReady() const { return mReady; }
    UI::G105_passLevel::btn_passItem* Card(int32_t index) const;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;
    void OnUpdate() override;

  private:
    bool FillCards();
    void FillCard(int32_t index, float amount);
    void BuildQueue(const Data::PassLevelRewardVO& vo);
    void BuildWeightedQueue(const Data::PassLevelRewardVO& vo);
    void BuildAscendingQueue();
    void ChooseBonus(const Data::PassLevelRewardVO& vo);
    void StopBonusGlow();
    void StartBonusGlow();
    Engine::Routine CoOpen();
    void OnCardClick(int32_t index);
    void OnCardVideo(int32_t index, bool isEarned);
    void Reveal(int32_t index);
    void ShowPrize(int32_t index, const PassItemData& prize);
    void Flip(int32_t index, bool toFace);
    void FlyCardPrize(int32_t index);
    void OnBonusClick();
    bool HasVideo(int32_t index) const;
    Engine::Vector2 RootPos(const Toolkit::Object& object) const;
    void KillCardTweens();

    Engine::RoutineHandle mRoutine;
    int32_t mCount = 0;
    std::optional<PassItemData> mData;
    bool mReady = false;
    bool mUnfilled = false;
    bool mBonusTaken = false;
    std::array<bool, Cards> mVideoPending{};
    // A prize revealed whose card is still turning: paid at once when the window closes first.
    std::array<std::optional<PassItemData>, Cards> mTurning{};
};

}  // namespace ProjectApp
