/*
 * Tests the short floating text that shows a coin change: where it starts, how far it moves and
 * fades, and when it disappears. A record gives the text, start point, direction and duration; the
 * controller shows one text at a time and closes it when its duration is over. Each test sends the
 * record by message and then steps the clock, so the expected results follow from adding up the
 * steps. The timer has to belong to its own text, or an early close would shorten the next one.
 */
#include "presentation/windows/ConsumeCoinUICtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SharedWindowsFixture.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/ConsumeCoinData.h"
#include "presentation/windows/ConsumeCoinUI.h"
#include "toolkit/Component.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::ConsumeCoinData;
using ProjectApp::ConsumeCoinUI;
using ProjectApp::TextAniType;
using ProjectApp::UICtrlMsg;

class ConsumeCoinUICtrlTest : public BrixelTest::SharedWindowsFixture {
  protected:
    // A record with known values, so that a test states just the direction and the duration it
    // cares about.
    static ConsumeCoinData Text(TextAniType type, float duration = 1.5f) {
        ConsumeCoinData data;
        data.content = "-1000";
        data.uiPos = {300, 200, 0};
        data.aniType = type;
        data.duration = duration;
        return data;
    }
    void Show(const ConsumeCoinData& data) {
        Send(UICtrlMsg::MM_ConsumeCoinUI_Open, QuorelCore::Payload(data));
    }
    // The text's position is relative to its parent, while the record's point is in root space, so
    // it is converted before comparing.
    static Engine::Vector2 InRoot(const Toolkit::Object& text) {
        return text.Parent()->LocalToRoot(text.Position());
    }
};

// A direction and its signed move. The y axis grows downwards, so from 200 Up ends at 80 and Down
// at 320.
struct MoveCase {
    TextAniType type;
    float rootYMove;
};

class ConsumeCoinMove : public ConsumeCoinUICtrlTest,
                        public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ConsumeCoinMove, TheTextStartsAtItsRootPointAndEnds120UnitsAway) {
    Show(Text(GetParam().type));
    ConsumeCoinUI* ui = coin.ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->text_coin, nullptr);
    Engine::Vector2 start = InRoot(*ui->text_coin);
    EXPECT_NEAR(start.x, 300, 0.01);
    EXPECT_NEAR(start.y, 200, 0.01);
    EXPECT_FLOAT_EQ(ui->text_coin->Alpha(), 1);
    // Stops 0.05 seconds before the 1.5 second duration ends, while the window still exists. The
    // move and the fade are then almost complete, hence the wider tolerances.
    Runtime().RunFor(1.45);
    ASSERT_NE(coin.ui(), nullptr);
    Engine::Vector2 end = InRoot(*ui->text_coin);
    EXPECT_NEAR(end.x, 300, 0.01);
    EXPECT_NEAR(end.y, 200 + GetParam().rootYMove, 1.0);
    EXPECT_LT(ui->text_coin->Alpha(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Directions, ConsumeCoinMove,
                         ::testing::Values(MoveCase{TextAniType::Up, -120},
                                           MoveCase{TextAniType::Down, 120}),
                         [](const auto& info) {
                             return std::string(info.param.type == TextAniType::Up ? "Up" : "Down");
                         });

TEST_F(ConsumeCoinUICtrlTest, TextColourAndSizeComeFromTheRecord) {
    ConsumeCoinData data = Text(TextAniType::Down);
    data.color = {1, 1, 1, 1};
    data.fontSize = 40;
    Show(data);
    ASSERT_NE(coin.ui(), nullptr);
    Toolkit::TextField& text = *coin.ui()->text_coin;
    EXPECT_EQ(text.Text(), "-1000");
    EXPECT_EQ(text.Color().r, 1);
    EXPECT_EQ(text.Color().g, 1);
    EXPECT_FLOAT_EQ(text.FontSize(), 40);
    EXPECT_EQ(coin.ui()->baseGObj->Parent(), mgr->GetLayerWindow(7));
}

TEST_F(ConsumeCoinUICtrlTest, ASecondTextWhileOneShowsIsNotShownAndTheFirstKeepsItsTime) {
    Show(Text(TextAniType::Down, 1.0f));
    ConsumeCoinUI* first = coin.ui();
    ASSERT_NE(first, nullptr);
    Runtime().RunFor(0.5);
    ConsumeCoinData other = Text(TextAniType::Up, 5.0f);
    other.content = "-50";
    // Refused because the first text is still showing, so neither its content nor its 5 seconds
    // may take effect.
    Show(other);
    EXPECT_EQ(coin.ui(), first);
    EXPECT_EQ(first->text_coin->Text(), "-1000");
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 1);
    // 0.5 + 0.6 = 1.1 seconds, just past the first text's own 1.0.
    Runtime().RunFor(0.6);
    EXPECT_EQ(coin.ui(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("ConsumeCoinUI"));
}

TEST_F(ConsumeCoinUICtrlTest, AnEarlyCloseDoesNotCutTheNextTextShort) {
    Show(Text(TextAniType::Down, 1.0f));
    Runtime().RunFor(0.2);
    // Closed after 0.2 of its 1.0 seconds, so 0.8 seconds of its time would still be left to run.
    Send(UICtrlMsg::MM_ConsumeCoinUI_Close);
    EXPECT_EQ(coin.ui(), nullptr);
    Show(Text(TextAniType::Down, 2.0f));
    ConsumeCoinUI* second = coin.ui();
    ASSERT_NE(second, nullptr);
    // The first text's time runs out here; the second has 1.2 s left.
    Runtime().RunFor(1.0);
    EXPECT_EQ(coin.ui(), second);
    // 1.0 + 1.2 = 2.2 seconds since the second text opened, which is past its 2.0.
    Runtime().RunFor(1.2);
    EXPECT_EQ(coin.ui(), nullptr);
}

TEST_F(ConsumeCoinUICtrlTest, AnotherPayloadIsRefusedAndLeavesTheNextTextFree) {
    // A payload of another type is turned away before it is stored: no data is kept, no window
    // opens, and the next valid text shows normally.
    Send(UICtrlMsg::MM_ConsumeCoinUI_Open, QuorelCore::Payload(int32_t{5}));
    EXPECT_FALSE(coin.mData.has_value());
    EXPECT_EQ(coin.ui(), nullptr);
    EXPECT_TRUE(Log().Has("[ConsumeCoinUICtrl]Open Without ConsumeCoinData"));
    Show(Text(TextAniType::Up));
    ASSERT_NE(coin.ui(), nullptr);
    EXPECT_EQ(coin.ui()->text_coin->Text(), "-1000");
}

}  // namespace
