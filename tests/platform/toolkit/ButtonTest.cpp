#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/Button.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::Button;
using Toolkit::ButtonMode;
using Toolkit::Controller;

class ButtonTest : public WidgetFixture {
  protected:
    // A 200 x 100 button at (100, 100) with its state controller, title and icon children.
    Button* MakeButton() {
        auto button = std::make_unique<Button>();
        button->SetPosition(100, 100);
        button->SetSize(200, 100);
        state = AddController(*button, "button", {"up", "down", "over", "selectedOver"});
        auto title = std::make_unique<Toolkit::TextField>();
        title->name = "title";
        button->Add(std::move(title));
        auto icon = std::make_unique<Toolkit::Loader>();
        icon->name = "icon";
        button->Add(std::move(icon));
        button->ConstructionDone();
        return OnStage(std::move(button));
    }
    void UseSoundRecorder() {
        Toolkit::Config::soundPlayer = [this](std::string_view url, float volume) {
            sounds.push_back(std::string(url) + "@" + std::to_string(volume).substr(0, 4));
        };
    }

    Controller* state = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(ButtonTest, PressShrinksToNineTenthsAndReleaseRestores) {
    Button* button = MakeButton();
    button->SetScale(2, 1.5f);
    Press({150, 150});
    EXPECT_TRUE(button->IsDown());
    EXPECT_FLOAT_EQ(button->ScaleX(), 1.8f);
    EXPECT_FLOAT_EQ(button->ScaleY(), 1.35f);
    // Released off the button: no click, but the scale comes back all the same.
    Release({600, 900});
    EXPECT_FALSE(button->IsDown());
    EXPECT_FLOAT_EQ(button->ScaleX(), 2);
    EXPECT_FLOAT_EQ(button->ScaleY(), 1.5f);
}

TEST_F(ButtonTest, PressOnAChildPressesTheButton) {
    Button* button = MakeButton();
    // The title field covers part of the button and takes the hit.
    button->TitleField()->SetSize(100, 40);
    Press({120, 110});
    EXPECT_EQ(Root().TouchTarget(), button->TitleField());
    EXPECT_FLOAT_EQ(button->ScaleX(), Button::kDownScale);
    Release({120, 110});
    EXPECT_FLOAT_EQ(button->ScaleX(), 1);
}

TEST_F(ButtonTest, StatePagesFollowPressReleaseAndSelection) {
    Button* button = MakeButton();
    EXPECT_EQ(state->SelectedPage(), "up");
    Press({150, 150});
    EXPECT_EQ(state->SelectedPage(), "down");
    Release({150, 150});
    EXPECT_EQ(state->SelectedPage(), "up");

    button->mode = ButtonMode::Check;
    Tap({150, 150});
    EXPECT_TRUE(button->Selected());
    EXPECT_EQ(state->SelectedPage(), "down");
    Tap({150, 150});
    EXPECT_FALSE(button->Selected());
    EXPECT_EQ(state->SelectedPage(), "up");

    button->mode = ButtonMode::Radio;
    Tap({150, 150});
    Tap({150, 150});
    EXPECT_TRUE(button->Selected()) << "a radio button stays selected when tapped again";
}

TEST_F(ButtonTest, ClickHandlersSeeTheNewSelection) {
    Button* button = MakeButton();
    button->mode = ButtonMode::Check;
    std::vector<bool> seen;
    button->OnClick().Add([&](Toolkit::EventContext&) { seen.push_back(button->Selected()); });
    Tap({150, 150});
    Tap({150, 150});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ButtonTest, TitleAndIconShowInTheirChildren) {
    Button* button = MakeButton();
    button->SetTitle("COLLECT");
    button->SetSelectedTitle("DONE");
    button->SetIcon("Sprite/coin");
    EXPECT_EQ(button->TitleField()->Text(), "COLLECT");
    EXPECT_EQ(button->IconLoader()->Url(), "Sprite/coin");
    button->SetSelected(true);
    EXPECT_EQ(button->TitleField()->Text(), "DONE");
}

TEST_F(ButtonTest, IconControllerShowsPageZeroWithAnIconAndOneWithout) {
    Button* button = MakeButton();
    Controller* icon = AddController(*button, "cont_icon", {"Icon_Show", "Icon_Hide"});
    button->SetIcon("ui://A001_commonModule/icon_video");
    EXPECT_EQ(icon->SelectedIndex(), 0);
    button->SetIcon("");
    EXPECT_EQ(icon->SelectedIndex(), 1);
    button->SetIcon("Sprite/x");
    EXPECT_EQ(icon->SelectedIndex(), 0);
}

TEST_F(ButtonTest, StyleControllerTakesTheStyleClampedToZeroOrOne) {
    Button* button = MakeButton();
    Controller* style = AddController(*button, "cont_style", {"Style_Positive", "Style_Negative"});
    const struct {
        int given;
        int page;
    } cases[] = {{1, 1}, {0, 0}, {5, 1}, {-3, 0}};
    for (const auto& c : cases) {
        button->SetStyle(c.given);
        EXPECT_EQ(style->SelectedIndex(), c.page) << c.given;
        EXPECT_EQ(button->Style(), c.page) << c.given;
    }
}

TEST_F(ButtonTest, ControllersPresentAtConstructionGetTheValuesSetBefore) {
    auto button = std::make_unique<Button>();
    button->SetIcon("");
    button->SetStyle(1);
    Controller* icon = AddController(*button, "cont_icon", {"Icon_Show", "Icon_Hide"});
    Controller* style = AddController(*button, "cont_style", {"Style_Positive", "Style_Negative"});
    button->ConstructionDone();
    EXPECT_EQ(icon->SelectedIndex(), 1);
    EXPECT_EQ(style->SelectedIndex(), 1);
}

TEST_F(ButtonTest, ClickPlaysTheButtonSoundThroughTheConfigHook) {
    UseSoundRecorder();
    Toolkit::Config::buttonSound = "click";
    Toolkit::Config::buttonSoundVolumeScale = 0.5f;
    Button* button = MakeButton();
    Tap({150, 150});
    button->soundUrl = "special";
    button->soundVolumeScale = 0.5f;
    Tap({150, 150});
    EXPECT_EQ(sounds, (std::vector<std::string>{"click@0.50", "special@0.25"}));
}

TEST_F(ButtonTest, NoSoundAtVolumeZero) {
    UseSoundRecorder();
    Toolkit::Config::buttonSound = "click";
    Button* button = MakeButton();
    Toolkit::Config::buttonSoundVolumeScale = 0;
    Tap({150, 150});
    Toolkit::Config::buttonSoundVolumeScale = 1;
    button->soundVolumeScale = 0;
    Tap({150, 150});
    EXPECT_TRUE(sounds.empty());
    // A press that is released elsewhere is no click and makes no sound either.
    button->soundVolumeScale = 1;
    Press({150, 150});
    Release({700, 1200});
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonTest, FireClickRunsTheClickAndShowsThePressBriefly) {
    UseSoundRecorder();
    Toolkit::Config::buttonSound = "click";
    Button* button = MakeButton();
    int clicks = 0;
    button->OnClick().Add([&](Toolkit::EventContext&) { ++clicks; });
    button->FireClick(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(state->SelectedPage(), "down");
    EXPECT_FLOAT_EQ(button->ScaleX(), Button::kDownScale);
    Tick(Button::kFireClickDownSeconds + 0.05f);
    EXPECT_EQ(state->SelectedPage(), "up");
    EXPECT_FLOAT_EQ(button->ScaleX(), 1);

    button->FireClick(false);
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(button->ScaleX(), 1);
}

TEST_F(ButtonTest, ClickBubblesToTheParent) {
    auto panel = std::make_unique<Toolkit::Component>();
    panel->SetSize(720, 1280);
    Toolkit::Component* parent = OnStage(std::move(panel));
    Button* button = MakeButton();
    parent->AdoptChild(button);
    int parentClicks = 0;
    parent->OnClick().Add([&](Toolkit::EventContext& e) {
        ++parentClicks;
        EXPECT_EQ(e.initiator, button);
    });
    Tap({150, 150});
    EXPECT_EQ(parentClicks, 1);
}

}  // namespace
