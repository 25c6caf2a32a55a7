/*
 * Checks the plain text of rich labels and the way from a pointer event to a button's click
 * listeners. The label cases are table driven and need no scene. The button tests build an event
 * system and a canvas with one button, then compare a click counter after taps, which need frames
 * to be handled, and after direct calls to Press, which act at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/Button.h"
#include "canvas/CanvasRoot.h"
#include "canvas/Graphic.h"
#include "canvas/GraphicRaycaster.h"
#include "canvas/RichText.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneObject;

// The text of a label, whether tags are interpreted, and what should be left to read.
struct PlainCase {
    const char* text;
    bool rich;
    const char* plain;
};

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlain, TagsAreLeftOutOnlyWhileRichTextIsOn) {
    Canvas::RichText label;
    label.text = GetParam().text;
    label.supportRichText = GetParam().rich;
    EXPECT_EQ(label.PlainText(), GetParam().plain);
}

// The third case has a "<" that opens no tag and has to survive; the fourth shows tags kept as
// ordinary text while rich text is off.
INSTANTIATE_TEST_SUITE_P(Texts, RichTextPlain,
                         ::testing::Values(PlainCase{"<color=#ffcc00>1200</color>", true, "1200"},
                                           PlainCase{"<b>Rp</b> 5", true, "Rp 5"},
                                           PlainCase{"a < b", true, "a < b"},
                                           PlainCase{"<b>x</b>", false, "<b>x</b>"},
                                           PlainCase{"", true, ""}));

// A canvas at the screen's origin with one button of 100 x 100 pixels at (200, 300).
class CanvasButtonTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas::CanvasRoot>();
        buttonGo = SceneObject::Create("Button", canvas);
        buttonGo->GetTransform().SetPosition({200, 300, 0});
        // Without a graphic there would be no area for the raycast to hit, and taps would pass the
        // button by.
        buttonGo->AddComponent<Canvas::Graphic>();
        button = buttonGo->AddComponent<Canvas::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // A click needs both the press and the release on the button; each gets a frame of its own, so
    // they are handled in order.
    void TapAt(Engine::Vector2 at) {
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Down, 0, at});
        RunFrames(1);
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Up, 0, at});
        RunFrames(1);
    }

    SceneObject* canvas = nullptr;
    SceneObject* buttonGo = nullptr;
    Canvas::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(CanvasButtonTest, TheCanvasRootBringsItsRaycaster) {
    // SetUp adds only the CanvasRoot, so the raycaster found here has to come from the root
    // itself.
    EXPECT_NE(canvas->GetComponent<Canvas::GraphicRaycaster>(), nullptr);
}

TEST_F(CanvasButtonTest, ATapOnTheButtonClicksItAndATapBesideItDoesNot) {
    TapAt({200, 300});
    EXPECT_EQ(clicks, 1);
    // The button reaches from x 150 to 250, so 400 is clear of it and the count stays at 1.
    TapAt({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasButtonTest, AButtonThatIsNotInteractableOrInactiveIgnoresClicks) {
    button->interactable = false;
    // Unlike a canvas group's flag, the button's own flag also stops presses made from code.
    button->Press();
    TapAt({200, 300});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    buttonGo->SetActive(false);
    // The button is interactable again here, so it is the inactive object alone that holds this
    // press back.
    button->Press();
    EXPECT_EQ(clicks, 0);
    buttonGo->SetActive(true);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasButtonTest, AListenerMayDestroyTheButtonAndAddListenersSafely) {
    int later = 0;
    // Runs after the counting listener from SetUp, in the same Press. It changes the list of
    // listeners while that list is being called, and destroys the object that owns it.
    button->onClick.AddListener([this, &later] {
        button->onClick.AddListener([&later] { ++later; });
        Engine::Object::Destroy(buttonGo);
    });
    button->Press();
    EXPECT_EQ(clicks, 1);
    // A listener added during a call is not part of that call.
    EXPECT_EQ(later, 0);
    // Gives the destruction a frame to take effect; the tap that follows at the same place must
    // find no button to click.
    RunFrames(1);
    TapAt({200, 300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
