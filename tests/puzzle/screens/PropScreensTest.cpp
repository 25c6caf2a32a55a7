#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/player/BlockType.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "presentation/windows/ConsumeCoinData.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/screens/BrushPropUI.h"
#include "puzzle/screens/BrushPropUICtrl.h"
#include "puzzle/screens/GetPropWindowUI.h"
#include "puzzle/screens/GetPropWindowUICtrl.h"
#include "puzzle/screens/HammerPropUI.h"
#include "puzzle/screens/HammerPropUICtrl.h"
#include "puzzle/screens/PropPushUI.h"
#include "puzzle/screens/PropPushUICtrl.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/binders/G002_getPropWindow/com_getPropWindow.h"
#include "puzzle/screens/binders/G003_hammerProp/com_hammerAni.h"
#include "puzzle/screens/binders/G003_hammerProp/com_hammerProp.h"
#include "puzzle/screens/binders/G004_brushProp/com_brushPanel.h"
#include "puzzle/screens/binders/G004_brushProp/com_brushProp.h"
#include "puzzle/screens/binders/G008_propPush/com_propPush.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::PropIdConst;
using ProjectApp::UICtrlMsg;
using ProjectApp::Vector2Int;

class PropScreensTest : public BrixelTest::ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Play();
        PastStartDrop();
        SetProps({1, 1, 1, 1}, {0, 0, 2, 2});
    }
    void SetProps(std::vector<int32_t> counts, std::vector<int32_t> uses) {
        prefs->Replace(PreferencesField::propCount,
                       std::make_shared<std::vector<int32_t>>(std::move(counts)));
        prefs->Replace(PreferencesField::curPropTimes,
                       std::make_shared<std::vector<int32_t>>(std::move(uses)));
    }
    int32_t PropCount(int id) {
        return (*prefs->Get(PreferencesField::propCount))[static_cast<std::size_t>(id)];
    }
    int32_t PropUses(int id) {
        return (*prefs->Get(PreferencesField::curPropTimes))[static_cast<std::size_t>(id)];
    }
    bool Sent(const std::string& event) const {
        return std::find(statistics.begin(), statistics.end(), event) != statistics.end();
    }
    ProjectApp::GetPropWindowUICtrl* Shop() {
        return UICtrl<ProjectApp::GetPropWindowUICtrl>("GetPropWindowUICtrl");
    }
    ProjectApp::HammerPropUICtrl* Hammer() {
        return UICtrl<ProjectApp::HammerPropUICtrl>("HammerPropUICtrl");
    }
    ProjectApp::BrushPropUICtrl* Brush() {
        return UICtrl<ProjectApp::BrushPropUICtrl>("BrushPropUICtrl");
    }
    ProjectApp::PropPushUICtrl* Offer() {
        return UICtrl<ProjectApp::PropPushUICtrl>("PropPushUICtrl");
    }
    void OpenShop(int32_t prop) {
        ToScreens(UICtrlMsg::GetPropWindowUI_Open, std::any(prop));
        RunFrames(1);
        ASSERT_NE(Shop()->ui(), nullptr);
    }
    // An offer whose answers are recorded.
    std::any OfferOf(bool isTips, bool isReset) {
        auto data = std::make_shared<ProjectApp::PropPushData>();
        data->isTips = isTips;
        data->isReset = isReset;
        data->cb = [this](bool took) { answers.push_back(took); };
        return std::any(data);
    }
    void OpenOffer(bool isTips, bool isReset) {
        ToScreens(UICtrlMsg::PropPushUI_Open, OfferOf(isTips, isReset));
        RunFrames(1);
        ASSERT_NE(Offer()->ui(), nullptr);
    }

    std::vector<bool> answers;
};

// Exactly the price buys the meteor, shows the spending at the coin counter and starts it; one
// coin less is refused with the toast and spends nothing.
TEST_F(PropScreensTest, CoinsBuyAtExactlyThePrice) {
    const int32_t price = ProjectApp::Data::AppCommonVOStatic::PropConsumeCredit;
    Hear({UICtrlMsg::MM_ConsumeCoinUI_Open, UICtrlMsg::TopBarUI_Update},
         {GamePlayMsg::StartUseProp});
    SetProps({1, 1, 1, 0}, {0, 0, 0, 0});

    prefs->credit = price - 1;
    OpenShop(PropIdConst::Meteor);
    EXPECT_EQ(Shop()->ui()->ui->cont_prop->SelectedIndex(), 3);
    EXPECT_EQ(Shop()->ui()->ui->btn_coin->Title(), std::to_string(price));
    const int toasts = LogCount("You got not enough money");
    Click(Shop()->ui()->ui->btn_coin);
    EXPECT_EQ(LogCount("You got not enough money"), toasts + 1);
    EXPECT_NE(Shop()->ui(), nullptr);
    EXPECT_EQ(PropCount(3), 0);
    EXPECT_EQ(Count(game, GamePlayMsg::StartUseProp), 0);

    prefs->credit = price;
    Click(Shop()->ui()->ui->btn_coin);
    EXPECT_EQ(Shop()->ui(), nullptr);
    EXPECT_EQ(LogCount("update_credit req.data.change = -" + std::to_string(price)), 1);
    ASSERT_EQ(Count(screens, UICtrlMsg::MM_ConsumeCoinUI_Open), 1);
    const auto& text =
        std::any_cast<const std::shared_ptr<ProjectApp::ConsumeCoinData>&>(screens.front().payload);
    EXPECT_EQ(text->content, "-" + std::to_string(price));
    EXPECT_EQ(text->aniType, ProjectApp::TextAniType::Down);
    EXPECT_TRUE(Sent("item_meteor_coin_click"));
    EXPECT_EQ(Count(screens, UICtrlMsg::TopBarUI_Update), 1);
    ASSERT_EQ(Count(game, GamePlayMsg::StartUseProp), 1);
    EXPECT_EQ(std::any_cast<int32_t>(game.back().payload), 3);
    // The bought meteor is used at once: the stock is back where it was.
    Run(5.0);
    EXPECT_EQ(PropCount(3), 0);
}

TEST_F(PropScreensTest, AVideoGivesThePropOnlyWhenEarned) {
    Hear({}, {GamePlayMsg::StartUseProp});
    SetProps({1, 0, 1, 1}, {0, 0, 0, 0});
    OpenShop(PropIdConst::Brush);
    EXPECT_EQ(Shop()->ui()->ui->btn_video->Style(), 1);
    videoEarned = false;
    Click(Shop()->ui()->ui->btn_video);
    EXPECT_NE(Shop()->ui(), nullptr);
    EXPECT_EQ(PropCount(1), 0);
    videoEarned = true;
    Click(Shop()->ui()->ui->btn_video);
    EXPECT_EQ(videoTags, (std::vector<std::string>{"INGAME_ITEM", "INGAME_ITEM"}));
    EXPECT_EQ(Shop()->ui(), nullptr);
    EXPECT_EQ(PropCount(1), 1);
    EXPECT_TRUE(Sent("item_brush_ad_click"));
    EXPECT_EQ(Count(game, GamePlayMsg::StartUseProp), 1);
}

TEST_F(PropScreensTest, TheWindowNeedsAKnownPropAndOpensOnce) {
    for (const std::any& bad : {std::any(), std::any(int32_t{4}), std::any(std::string("1"))}) {
        ToScreens(UICtrlMsg::GetPropWindowUI_Open, bad);
        EXPECT_EQ(Shop()->ui(), nullptr);
    }
    OpenShop(PropIdConst::Hammer);
    ProjectApp::GetPropWindowUI* first = Shop()->ui();
    ToScreens(UICtrlMsg::GetPropWindowUI_Open, std::any(int32_t{2}));
    EXPECT_EQ(Shop()->ui(), first);
    EXPECT_EQ(Shop()->mPropIndex, 0);
    Click(first->ui->btn_close);
    EXPECT_EQ(Shop()->ui(), nullptr);
}

TEST_F(PropScreensTest, HammerFacesRightUpToColumnFourAndMirrorsFromFive) {
    ToGame(GamePlayMsg::StartUseProp, std::any(PropIdConst::Hammer));
    RunFrames(1);
    ASSERT_NE(Hammer()->ui(), nullptr);
    UI::G003_hammerProp::com_hammerAni* ani = Hammer()->ui()->ui->com_hammerAni;
    for (const auto& [cell, scale] :
         {std::pair{Vector2Int{4, 3}, 1.0f}, std::pair{Vector2Int{5, 3}, -1.0f},
          std::pair{Vector2Int{0, 9}, 1.0f}, std::pair{Vector2Int{9, 0}, -1.0f}}) {
        ToGame(GamePlayMsg::ChoosePropTarget, std::any(cell));
        EXPECT_FLOAT_EQ(ani->ScaleX(), scale) << cell.x;
        EXPECT_TRUE(ani->t0->Playing());
    }
    ToGame(GamePlayMsg::CancelUseProp);
    EXPECT_EQ(Hammer()->ui(), nullptr);
}

// The palette's last button cancels; another colours the brush's target and confirms.
TEST_F(PropScreensTest, PaletteButtonsColourTheTargetOrCancel) {
    Hear({}, {GamePlayMsg::CancelUseProp, GamePlayMsg::ConfirmUseProp});
    ToGame(GamePlayMsg::StartUseProp, std::any(PropIdConst::Brush));
    RunFrames(1);
    ASSERT_NE(Brush()->ui(), nullptr);
    ProjectApp::BrushPropUI* screen = Brush()->ui();
    Toolkit::List* list = screen->ui->com_brushPanel->list_brush;
    ASSERT_EQ(list->NumChildren(), ProjectApp::BrushPropUI::EntryCount);
    ASSERT_EQ(screen->mColors.size(), 4u);
    ProjectApp::BlockUnitEntity* target = ProjectApp::PropSystem::targetBlock;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(std::count(screen->mColors.begin(), screen->mColors.end(), target->color()), 0);
    EXPECT_EQ(dynamic_cast<Toolkit::Button*>(list->GetChildAt(0))->Icon(),
              "ui://G004_brushProp/icon_star_" + std::to_string(screen->mColors[0]));
    const uint8_t before = target->color();
    Click(list->GetChildAt(4));
    EXPECT_EQ(Count(game, GamePlayMsg::CancelUseProp), 1);
    EXPECT_EQ(Count(game, GamePlayMsg::ConfirmUseProp), 0);
    EXPECT_EQ(target->color(), before);
    EXPECT_EQ(Brush()->ui(), nullptr);

    ToGame(GamePlayMsg::StartUseProp, std::any(PropIdConst::Brush));
    RunFrames(1);
    screen = Brush()->ui();
    ASSERT_NE(screen, nullptr);
    target = ProjectApp::PropSystem::targetBlock;
    const uint8_t chosen = screen->mColors[2];
    Click(screen->ui->com_brushPanel->list_brush->GetChildAt(2));
    EXPECT_EQ(target->color(), chosen);
    EXPECT_EQ(Count(game, GamePlayMsg::ConfirmUseProp), 1);
    EXPECT_EQ(Brush()->ui(), nullptr);
}

// A palette tap that also reached a block in the same frame colours the block selected before,
// with the colours shown before.
TEST_F(PropScreensTest, APaletteTapThatAlsoHitABlockColoursThePreviousTarget) {
    ToGame(GamePlayMsg::StartUseProp, std::any(PropIdConst::Brush));
    RunFrames(1);
    ProjectApp::BrushPropUI* screen = Brush()->ui();
    ASSERT_NE(screen, nullptr);
    ProjectApp::BlockUnitEntity* first = ProjectApp::PropSystem::targetBlock;
    const std::vector<uint8_t> shown = screen->mColors;
    ProjectApp::LevelEntity& level = ProjectApp::GamePlayWorld::Instance()->Level();
    Vector2Int other{};
    for (const Vector2Int& cell : level.GetAllCell()) {
        if (level.GetBlock(cell) != first) {
            other = cell;
            break;
        }
    }
    ProjectApp::BlockUnitEntity* second = level.GetBlock(other);
    const uint8_t secondBefore = second->color();
    // The block tap first (it retargets the brush), then the palette's click, in one frame.
    ToGame(GamePlayMsg::BlockClick, std::any(other));
    if (Brush()->ui() != nullptr) {
        Click(Brush()->ui()->ui->com_brushPanel->list_brush->GetChildAt(1));
    }
    // The colour is one the player saw on the palette, on the block selected before the tap
    // (which colour depends on whether the palette lies over the tapped block).
    EXPECT_NE(std::find(shown.begin(), shown.end(), first->color()), shown.end());
    EXPECT_EQ(second->color(), secondBefore);
}

// The close button appears after 1.5 s; the count runs 10 down to 0 and the offer then closes,
// telling the level flow no.
TEST_F(PropScreensTest, AnOfferRunsOutAfterTenSeconds) {
    OpenOffer(false, false);
    UI::G008_propPush::com_propPush* com = Offer()->ui()->ui;
    EXPECT_EQ(com->text_pb->Text(), "10");
    EXPECT_EQ(com->cont_failed->SelectedIndex(), 1);
    EXPECT_EQ(com->cont_prop->SelectedIndex(), 1);
    EXPECT_EQ(com->btn_tryAgain->Title(), ProjectApp::PuzzleScreenUtil::Translate("Try Again!"));
    EXPECT_TRUE(Sent("failed_popup"));
    EXPECT_FALSE(com->btn_close->Visible());
    Run(1.4);
    EXPECT_FALSE(com->btn_close->Visible());
    Run(0.2);
    EXPECT_TRUE(com->btn_close->Visible());
    Run(3.0);
    const int shown = std::stoi(com->text_pb->Text());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    EXPECT_TRUE(answers.empty());
    Run(6.0);
    EXPECT_EQ(Offer()->ui(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Sent("failed_close_times"));
}

// Taking the free reset: one more in stock, one use less in this game, started at once, and the
// flow told yes exactly once.
TEST_F(PropScreensTest, TakingTheFreePropTellsTheFlowOnce) {
    Hear({}, {GamePlayMsg::StartUseProp});
    OpenOffer(true, true);
    UI::G008_propPush::com_propPush* com = Offer()->ui()->ui;
    EXPECT_EQ(com->cont_failed->SelectedIndex(), 0);
    EXPECT_EQ(com->cont_prop->SelectedIndex(), 0);
    EXPECT_EQ(com->btn_tryAgain->Title(), ProjectApp::PuzzleScreenUtil::Translate("Use"));
    Click(com->btn_tryAgain);
    EXPECT_EQ(videoTags, std::vector<std::string>{"INGAME_TIPS"});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Offer()->ui(), nullptr);
    ASSERT_EQ(Count(game, GamePlayMsg::StartUseProp), 1);
    EXPECT_EQ(std::any_cast<int32_t>(game.back().payload), PropIdConst::Reset);
    EXPECT_TRUE(Sent("tips_ad_click"));
    Run(3.0);  // the reset is used: stock and uses are as before the offer
    EXPECT_EQ(PropCount(PropIdConst::Reset), 1);
    EXPECT_EQ(PropUses(PropIdConst::Reset), 2);
}

// A video not earned resumes the countdown; closing by hand tells the flow no.
TEST_F(PropScreensTest, ADeclinedVideoResumesTheCountdownAndCloseSaysNo) {
    OpenOffer(true, false);
    UI::G008_propPush::com_propPush* com = Offer()->ui()->ui;
    Run(2.0);
    videoEarned = false;
    Click(com->btn_tryAgain);
    const int before = std::stoi(com->text_pb->Text());
    Run(3.0);
    EXPECT_LT(std::stoi(com->text_pb->Text()), before);
    EXPECT_TRUE(answers.empty());
    Click(com->btn_close);
    EXPECT_EQ(Offer()->ui(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Sent("tips_close_times"));
}

// The free prop leaves the game's uses and the stock where they were once used, from a count of
// 0 as well as from one above it.
TEST_F(PropScreensTest, TheFreeMeteorLeavesUsesAndStockAsTheyWereFromAnyCount) {
    for (const int32_t uses : {0, 2}) {
        SCOPED_TRACE(uses);
        SetProps({1, 1, 1, 1}, {0, 0, 0, uses});
        // The world makes no offer of its own after the meteor's clear.
        prefs->Set(PreferencesField::isTipsPushed, true);
        prefs->Set(PreferencesField::isFailedPushed, true);
        OpenOffer(false, false);
        Click(Offer()->ui()->ui->btn_tryAgain);
        Run(3.0);  // the meteor falls and is confirmed
        EXPECT_EQ(PropCount(PropIdConst::Meteor), 1);
        EXPECT_EQ(PropUses(PropIdConst::Meteor), uses);
    }
}

// Two offers at once near a level's end: the hint-time offer is showing when the board gets
// stuck. The stuck-board offer cannot show beside it, so it counts as refused and the level ends.
TEST_F(PropScreensTest, AStuckBoardBehindTheHintTimeOfferEndsTheLevel) {
    Hear({UICtrlMsg::PassRewardUI_Open}, {GamePlayMsg::CantEliminate});
    ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
    prefs->Set(PreferencesField::exp, 0);
    world->PushProp(true, false);
    RunFrames(1);
    ASSERT_NE(Offer()->ui(), nullptr);
    // No two touching blocks share a colour.
    for (int32_t x = 0; x < 10; ++x) {
        for (int32_t y = 0; y < 10; ++y) {
            world->Level().AddBlock(x, y, static_cast<uint8_t>((x + 2 * y) % 5),
                                    ProjectApp::Data::BlockType::Normal);
        }
    }
    ASSERT_TRUE(world->CheckCantEliminate());
    EXPECT_TRUE(prefs->isFailedPushed()) << "the stuck-board offer was made";
    Run(10.0);
    EXPECT_EQ(Count(screens, UICtrlMsg::PassRewardUI_Open), 1) << "the level ends, once";
}

}  // namespace
