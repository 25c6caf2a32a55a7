/*
 * Drives buttons, text fields, canvas groups and a slider, partly with pointer events and partly
 * by direct calls. The fixture builds an event system, a canvas and one group that holds a button
 * and two fields, so a change to the group reaches all three. Taps go through the runtime's
 * pointer queue and are handled as frames run, while Press, Focus and AppendText act on a
 * component without a pointer. The focused field is shared by the whole class of fields, so it is
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/Button.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasRoot.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/Slider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneObject;

// A canvas with a group holding a button at (200, 300) and two entry fields.
class CanvasInputTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas::CanvasRoot>();
        // Everything that can be tapped sits below this object, which lets one flag on the group
        // affect the button and both fields.
        groupGo = SceneObject::Create("Group", canvas);
        group = groupGo->AddComponent<Canvas::CanvasGroup>();
        SceneObject* buttonGo = SceneObject::Create("Button", groupGo);
        buttonGo->GetTransform().SetPosition({200, 300, 0});
        buttonGo->AddComponent<Canvas::Graphic>();
        button = buttonGo->AddComponent<Canvas::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        first = MakeField("First", {200, 500});
        second = MakeField("Second", {200, 700});
    }
    // Focus is kept outside the fixture's objects, so a field left focused by one test could
    // otherwise still count in the next.
    void TearDown() override { Canvas::InputField::ClearFocus(); }

    // The Graphic gives the field an area that a tap can hit; the InputField handles the text and
    // the focus.
    Canvas::InputField* MakeField(const char* name, Engine::Vector2 at) {
        SceneObject* go = SceneObject::Create(name, groupGo);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        go->AddComponent<Canvas::Graphic>();
        return go->AddComponent<Canvas::InputField>();
    }
    // Press and release are queued for separate frames, so each is handled before the next
    // arrives. Pointer 0 is used for both, which makes them one tap.
    void TapAt(Engine::Vector2 at) {
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Down, 0, at});
        RunFrames(1);
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Up, 0, at});
        RunFrames(1);
    }

    SceneObject* groupGo = nullptr;
    Canvas::CanvasGroup* group = nullptr;
    Canvas::Button* button = nullptr;
    Canvas::InputField* first = nullptr;
    Canvas::InputField* second = nullptr;
    // Counts runs of the button's listener, whether a tap or a direct Press caused them.
    int clicks = 0;
};

TEST_F(CanvasInputTest, ATapFocusesOneFieldAtATimeAndEndsTheOtherOnesEditing) {
    int firstEnded = 0;
    first->onEndEdit.AddListener([&firstEnded] { ++firstEnded; });
    TapAt({200, 500});
    EXPECT_TRUE(first->IsFocused());
    TapAt({200, 700});
    EXPECT_TRUE(second->IsFocused());
    EXPECT_FALSE(first->IsFocused());
    // Exactly one: focusing the second field ends the first one's editing once, not again when it
    // is seen to have lost the focus.
    EXPECT_EQ(firstEnded, 1);
}

TEST_F(CanvasInputTest, TypedTextKeepsToTheLimitInCodePointsAndDropsLineBreaks) {
    first->characterLimit = 4;
    // The newline is dropped and does not use up the limit, so "ab" leaves room for two more
    // characters.
    first->AppendText("a\nb");
    first->AppendText("\xc3\xa9\xc3\xa9\xc3\xa9");  // three e-acute, one fits
    // Two of the three accented letters are kept. Each takes two bytes in UTF-8, so the text is 4
    // code points but 6 bytes long; a limit in bytes would have stopped after the first.
    EXPECT_EQ(first->text, "ab\xc3\xa9\xc3\xa9");
    // Removes both bytes of the last letter; taking a single byte would leave broken UTF-8.
    first->Backspace();
    EXPECT_EQ(first->text, "ab\xc3\xa9");
    // A field that is not interactable refuses text and deletion alike, even when called from
    // code.
    first->interactable = false;
    first->AppendText("z");
    first->Backspace();
    EXPECT_EQ(first->text, "ab\xc3\xa9");
}

TEST_F(CanvasInputTest, AFieldThatIsDisabledLosesTheFocus) {
    first->Focus();
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Canvas::InputField::Focused(), nullptr);
}

TEST_F(CanvasInputTest, AGroupThatIsNotInteractableHoldsBackTapsButNotCode) {
    group->interactable = false;
    TapAt({200, 300});
    TapAt({200, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(first->IsFocused());
    // The group's flag is not consulted here: Press works although the same button ignored the
    // tap.
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasInputTest, AGroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    group->blocksRaycasts = false;
    TapAt({200, 300});
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = true;
    TapAt({200, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasInputTest, NestedGroupsMultiplyTheirAlphas) {
    group->alpha = 0.5f;
    SceneObject* inner = button->GetSceneObject();
    // This group sits on the button's own object, so the button counts both groups, 0.5 x 0.5 =
    // 0.25, while the first field lies only under the outer one.
    inner->AddComponent<Canvas::CanvasGroup>()->alpha = 0.5f;
    EXPECT_FLOAT_EQ(Canvas::CanvasGroup::EffectiveAlpha(*button), 0.25f);
    EXPECT_FLOAT_EQ(Canvas::CanvasGroup::EffectiveAlpha(*first), 0.5f);
}

TEST(CanvasSliderTest, TheValueStaysInItsRangeAndAnEmptyRangeShowsNothing) {
    // Used without a scene object, as only its value arithmetic is needed.
    Canvas::Slider slider;
    slider.minValue = 10;
    slider.maxValue = 20;
    slider.SetValue(25);
    EXPECT_FLOAT_EQ(slider.Value(), 20);
    slider.SetValue(12.5f);
    // (12.5 - 10) / (20 - 10) = 0.25.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    // Minimum and maximum are now equal; the result has to be 0, not a division by an empty range.
    slider.maxValue = 10;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

}  // namespace
