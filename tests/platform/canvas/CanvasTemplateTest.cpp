/*
 * Checks how settings written as JSON reach canvas components, and how a field reader treats a
 * list of texts. The first test parses the JSON into a template, instantiates it as a scene object
 * and looks the components up on its named children. The second skips templates and hands raw JSON
 * values to the reader, watching both the result and the logged warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"

namespace {

class CanvasTemplateTest : public BrixelTest::EngineFixture {
  protected:
    // The template below names canvas components by type, so the types are registered before the
    // test body builds it.
    void SetUp() override { Canvas::RegisterTemplateTypes(); }

    // A parse error is recorded with the parser's message and gives null without ending the test,
    // so a caller asserts on the result before using it.
    static Engine::SceneObject* Build(const char* json) {
        std::string error;
        auto parsed = Engine::ObjectTemplate::Parse(json, &error);
        EXPECT_TRUE(parsed) << error;
        return parsed ? Engine::Resources::Instantiate(*parsed) : nullptr;
    }
};

TEST_F(CanvasTemplateTest, CanvasElementsTakeTheirSettingsFromATemplate) {
    Engine::SceneObject* root = Build(R"({"name": "Dialog", "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "Rate us", "color": "#ff0000",
                                          "size": [300, 40], "raycastTarget": false}]},
        {"name": "Star", "components": [{"type": "Image", "sprite": "Sprite/Shape/Square",
                                         "color": [1, 1, 1, 0.5]},
                                        {"type": "Button", "interactable": false}]}]})");
    ASSERT_NE(root, nullptr);
    const auto* label = root->FindChild("Label")->GetComponent<Canvas::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Rate us");
    // Six hex digits carry no alpha, which then comes out as 1.
    EXPECT_EQ(label->color, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(label->size.x, 300);
    EXPECT_EQ(label->size.y, 40);
    EXPECT_FALSE(label->raycastTarget);

    Engine::SceneObject* star = root->FindChild("Star");
    const auto* image = star->GetComponent<Canvas::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, Engine::Resources::LoadSprite("Sprite/Shape/Square")->name);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    // An image is a graphic: whoever colours graphics finds it.
    EXPECT_EQ(star->GetComponent<Canvas::Graphic>(), image);
    EXPECT_FALSE(star->GetComponent<Canvas::Button>()->interactable);
}

// One wrong entry discards the whole list: ["a", 2] yields no texts and a warning, not just "a".
// An empty list is valid and stays quiet.
TEST(TemplateFieldsTest, AListOfTextsIsReadWholeOrNotAtAll) {
    struct Case {
        const char* json;
        std::vector<std::string> texts;
        bool warned;
    };
    const Case cases[] = {{R"(["a", "b"])", {"a", "b"}, false},
                          {R"([])", {}, false},
                          {R"(["a", 2])", {}, true},
                          {R"("a")", {}, true}};
    for (const Case& c : cases) {
        BrixelTest::LogCapture log;
        Engine::TemplateFields fields("root.components[0]");
        fields.Add("pictures", c.json);
        EXPECT_EQ(fields.GetStringList("pictures"), c.texts) << c.json;
        // A field of the wrong shape still counts as read, so it is reported by its own warning
        // and not as unread too.
        EXPECT_TRUE(fields.Unread().empty()) << c.json;
        EXPECT_EQ(!log.Texts(Engine::LogType::Warning).empty(), c.warned) << c.json;
    }
    EXPECT_TRUE(Engine::TemplateFields().GetStringList("missing").empty());
}

}  // namespace
