/*
 * Opens a shared window through a bus message, lets a second of frames pass and searches the draw
 * commands that the toolkit root collects. The index of a command stands for its place in the
 * drawing order, so a text with a greater index than the mask lies over it. Each query collects
 * the frame again, which makes indexes from two queries comparable only while the screen stays the
 * same between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SharedWindowsFixture.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/render/DrawList.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonWindowData.h"
#include "toolkit/Root.h"

namespace {

using Kind = Engine::DrawCommand::Kind;
using ProjectApp::UICtrlMsg;

// What the windows put on the screen, read from the toolkit's drawing of one frame.
class SharedWindowsDrawTest : public BrixelTest::SharedWindowsFixture {
  protected:
    const Engine::DrawList& Frame() {
        // The list is a member used again by each query, so it is emptied first; commands left
        // from an earlier query would be counted with this frame's.
        list.Clear();
        Toolkit::Root* root = Toolkit::Root::Instance();
        root->CollectDraw(list, static_cast<float>(root->Width()),
                          static_cast<float>(root->Height()));
        return list;
    }
    // The drawing positions of the texts that read `text`.
    std::vector<std::size_t> TextsReading(const std::string& text) {
        std::vector<std::size_t> found;
        // This refers into the member `list`, so calling Frame() again inside the loop would
        // refill the commands being walked.
        const auto& commands = Frame().Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].kind == Kind::Text && commands[i].text == text) {
                found.push_back(i);
            }
        }
        return found;
    }
    // The first fill that covers the whole screen in the mask's colour.
    std::ptrdiff_t MaskPosition() {
        const auto& commands = Frame().Commands();
        Toolkit::Root* root = Toolkit::Root::Instance();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Engine::DrawCommand& c = commands[i];
            // A larger fill also passes. Only red is compared, and the alpha must lie strictly
            // between 0.3 and 0.8, which leaves out opaque backdrops and clear fills.
            if (c.kind == Kind::FillRect && c.rect.width >= static_cast<float>(root->Width()) &&
                c.rect.height >= static_cast<float>(root->Height()) && c.color.r == 0 &&
                c.color.a > 0.3f && c.color.a < 0.8f) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        // The index is signed so that -1 can mean no mask, and ASSERT_GE in the test stops there.
        return -1;
    }

    Engine::DrawList list;
};

TEST_F(SharedWindowsDrawTest, TheRewardWindowShowsItsTextsAndButtonsOverItsMask) {
    ProjectApp::CommonCongratulateData data;
    data.rewardNumber = "1.500";
    data.iconUrl = "ui://A000_common/card_GooglePlay";
    data.firstBtnData = std::make_shared<ProjectApp::CommonCongratulateData::Btn>("TAKE", nullptr);
    Send(UICtrlMsg::CongratulationUI_Open, QuorelCore::Payload(data));
    Runtime().RunFor(1);
    const std::ptrdiff_t mask = MaskPosition();
    ASSERT_GE(mask, 0);
    // "Rp1.500" is the data's "1.500" with the currency prefix put on by the window, and the title
    // is not set in the data at all.
    for (const char* text : {"Congratulation", "Rp1.500", "TAKE"}) {
        SCOPED_TRACE(text);
        std::vector<std::size_t> drawn = TextsReading(text);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_GT(static_cast<std::ptrdiff_t>(drawn[0]), mask);
    }
    // The hidden second button draws nothing.
    EXPECT_TRUE(TextsReading("DOUBLE").empty());
}

TEST_F(SharedWindowsDrawTest, TheMessageWindowDrawsOnlyTheButtonsOfItsLayout) {
    ProjectApp::CommonWindowData data;
    data.title = "RESTART";
    data.content = "Do you want to continue?";
    // Only the positive button gets data, which is why no "CANCEL" may be drawn.
    data.positiveBtnData = std::make_shared<ProjectApp::CommonWindowData::Btn>("YES", nullptr);
    Send(UICtrlMsg::MM_CommonWindowUI_Open, QuorelCore::Payload(data));
    Runtime().RunFor(1);
    EXPECT_EQ(TextsReading("RESTART").size(), 1u);
    EXPECT_EQ(TextsReading("Do you want to continue?").size(), 1u);
    // The large positive button only; the small one carries the same title but is not shown.
    EXPECT_EQ(TextsReading("YES").size(), 1u);
    EXPECT_TRUE(TextsReading("CANCEL").empty());
}

}  // namespace
