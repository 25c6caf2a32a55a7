/*
 * Gives a loader picture URLs, component URLs and ready textures, then checks what it holds, where
 * the content lies and what gets drawn. Two static hooks set by the fixture decide what a URL
 * means: one turns a known URL into a 100 x 50 sprite, the other builds an 80 x 40 component and
 * logs each URL it is asked for in `made`. A URL neither hook knows leads to a placeholder and a
 * warning. New content takes the place of the old, and its rectangle is worked out from the
 * content's own size, the fill and the alignment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/Button.h"
#include "toolkit/Loader.h"

namespace {

using BrixelTest::WidgetFixture;
using Engine::DrawCommand;
using Toolkit::ItemSource;
using Toolkit::Loader;
using Toolkit::LoaderFill;
using Toolkit::Picture;

// A component class the package layer would bind.
class com_coin : public Toolkit::Component {
  public:
    // This size is the base for the fitting tests: scale 2 in a 160 x 160 loader, and a width of
    // 80 under auto size.
    com_coin() { SetSize(80, 40); }
};

class LoaderTest : public WidgetFixture {
  protected:
    LoaderTest() {
        Loader::SetComponentMaker(
            [this](std::string_view url) -> std::unique_ptr<Toolkit::Component> {
                // Logged before the URL is compared, so unknown URLs leave a trace too.
                made.emplace_back(url);
                if (url == "ui://q1733h3ieut51o") {
                    return std::make_unique<com_coin>();
                }
                return nullptr;
            });
        // An empty result means that the URL is no known picture, which is different from a
        // picture without a size.
        ItemSource::SetPictureResolver([](std::string_view url) -> std::optional<Picture> {
            if (url == "ui://A000_common/icon_box_c") {
                Picture p;
                // This path, not the URL, is what the loader reports as its texture name and what
                // the image command carries.
                p.image = "Sprite/UI/icon_box_c";
                p.width = 100;
                p.height = 50;
                return p;
            }
            return std::nullopt;
        });
    }
    Loader* MakeLoader(float w = 200, float h = 200) {
        auto loader = std::make_unique<Loader>();
        loader->name = "gld_reward";
        // At the origin, so the tap and hit points in the tests can be read as positions inside
        // the loader.
        loader->SetPosition(0, 0);
        loader->SetSize(w, h);
        return OnStage(std::move(loader));
    }

    std::vector<std::string> made;
};

TEST_F(LoaderTest, PictureUrlShowsItsSprite) {
    Loader* loader = MakeLoader();
    loader->SetUrl("ui://A000_common/icon_box_c");
    // A picture is drawn by the loader itself and makes no child component.
    EXPECT_EQ(loader->GetComponent(), nullptr);
    EXPECT_EQ(loader->TextureName(), "Sprite/UI/icon_box_c");
    const auto images = DrawnOf(DrawCommand::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, "Sprite/UI/icon_box_c");
    EXPECT_FLOAT_EQ(images[0].rect.width, 100) << "fill None keeps the picture's size";
}

TEST_F(LoaderTest, ATextureTakesThePlaceOfTheUrlUntilAUrlIsSetAgain) {
    Loader* loader = MakeLoader();
    loader->SetUrl("ui://A000_common/icon_box_c");
    Engine::PixelImage pixels;
    pixels.Resize(40, 20);
    auto texture = std::make_shared<const Engine::Texture2D>("https://cdn/head.png", pixels);
    loader->SetTexture(texture);
    // The texture drops the URL, so the loader has one source of content at a time.
    EXPECT_EQ(loader->Url(), "");
    EXPECT_EQ(loader->Texture(), texture);
    EXPECT_EQ(loader->TextureName(), "https://cdn/head.png");
    loader->SetFill(LoaderFill::Scale);
    const Engine::PixelRect r = loader->ContentRect();
    // The smaller of 200 / 40 = 5 and 200 / 20 = 10 wins, so 40 x 20 becomes 200 x 100.
    EXPECT_FLOAT_EQ(r.width, 200) << "scaled from the texture's own 40 x 20";
    EXPECT_FLOAT_EQ(r.height, 100);
    // A texture is drawn as one filled rectangle and not as an image command, so both kinds are
    // counted.
    EXPECT_TRUE(DrawnOf(DrawCommand::Kind::Image).empty());
    EXPECT_EQ(DrawnOf(DrawCommand::Kind::FillRect).size(), 1u);

    loader->SetUrl("ui://A000_common/icon_box_c");
    EXPECT_EQ(loader->Texture(), nullptr);
    EXPECT_EQ(loader->TextureName(), "Sprite/UI/icon_box_c");
    // A null texture also takes away the sprite set by the URL just before, which leaves nothing
    // to draw.
    loader->SetTexture(nullptr);
    EXPECT_EQ(loader->TextureName(), "");
    EXPECT_TRUE(DrawnOf(DrawCommand::Kind::Image).empty());
}

TEST_F(LoaderTest, ComponentUrlMakesTheBoundClassThroughTheHook) {
    Loader* loader = MakeLoader();
    loader->SetUrl("ui://q1733h3ieut51o");
    ASSERT_NE(loader->GetComponent(), nullptr);
    // The cast shows that the object from the hook is shown as it is, with its own class.
    EXPECT_NE(loader->GetComponent()->As<com_coin>(), nullptr);
    EXPECT_EQ(loader->NumChildren(), 1);
    EXPECT_FALSE(loader->TextureName().size());
    // One entry means that the hook was asked only once for this URL.
    EXPECT_EQ(made, (std::vector<std::string>{"ui://q1733h3ieut51o"}));
    // Changing the URL disposes the component it showed.
    Toolkit::Component* first = loader->GetComponent();
    loader->SetUrl("ui://A000_common/icon_box_c");
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(loader->GetComponent(), nullptr);
    EXPECT_EQ(loader->NumChildren(), 0);
}

TEST_F(LoaderTest, UnresolvedUrlWarnsAndShowsThePlaceholder) {
    Loader* loader = MakeLoader();
    loader->SetUrl("ui://A000_common/no_such_item");
    EXPECT_TRUE(loader->Missing());
    EXPECT_TRUE(Warned("gld_reward"));
    EXPECT_TRUE(Warned("ui://A000_common/no_such_item"));
    const auto rects = DrawnOf(DrawCommand::Kind::FillRect);
    // The placeholder is a single rectangle in the shared missing colour.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].color, ItemSource::kMissingColor);
    // A URL that resolves must clear both the missing state and the placeholder.
    loader->SetUrl("ui://A000_common/icon_box_c");
    EXPECT_FALSE(loader->Missing());
    EXPECT_TRUE(DrawnOf(DrawCommand::Kind::FillRect).empty());
}

TEST_F(LoaderTest, WithoutHooksAnItemUrlResolvesNowhere) {
    // Takes away the hooks set by the fixture, so the URL that shows a picture in the other tests
    // is missing here.
    ItemSource::Reset();
    Loader* loader = MakeLoader();
    loader->SetUrl("ui://A000_common/icon_box_c");
    EXPECT_TRUE(loader->Missing());
    // A plain path is a sprite of the resource folder.
    loader->SetUrl("Sprite/Block/red");
    EXPECT_FALSE(loader->Missing());
    EXPECT_EQ(loader->TextureName(), "Sprite/Block/red");
}

TEST_F(LoaderTest, FillModesPlaceTheContent) {
    struct Case {
        LoaderFill fill;
        Toolkit::TextAlign align;
        // The expected rectangle in the loader's own coordinates.
        Engine::PixelRect content;
    };
    // A 100 x 50 picture in a 200 x 200 loader.
    const Case cases[] = {
        {LoaderFill::None, Toolkit::TextAlign::Start, {0, 0, 100, 50}},
        {LoaderFill::None, Toolkit::TextAlign::Center, {50, 75, 100, 50}},
        {LoaderFill::Scale, Toolkit::TextAlign::Center, {0, 50, 200, 100}},
        {LoaderFill::ScaleMatchHeight, Toolkit::TextAlign::Start, {0, 0, 400, 200}},
        {LoaderFill::ScaleMatchWidth, Toolkit::TextAlign::End, {0, 100, 200, 100}},
        {LoaderFill::ScaleFree, Toolkit::TextAlign::Center, {0, 0, 200, 200}},
    };
    // Centred without fill, x is (200 - 100) / 2 = 50 and y is (200 - 50) / 2 = 75. Scale takes
    // the smaller factor, 2 rather than 4. ScaleMatchHeight takes 200 / 50 = 4 and so grows to 400
    // wide, past the loader's edge. ScaleMatchWidth gives 200 x 100, and End puts it at y = 100.
    // ScaleFree stretches each axis by itself.
    for (const Case& c : cases) {
        Loader* loader = MakeLoader();
        loader->SetUrl("ui://A000_common/icon_box_c");
        // Fill and alignment come after the URL here, so the rectangle has to follow changes made
        // once the content is loaded.
        loader->SetFill(c.fill);
        loader->SetAlign(c.align);
        loader->SetVerticalAlign(c.align);
        const Engine::PixelRect r = loader->ContentRect();
        // The message carries the fill as a number, to tell which case failed.
        EXPECT_FLOAT_EQ(r.x, c.content.x) << static_cast<int>(c.fill);
        EXPECT_FLOAT_EQ(r.y, c.content.y) << static_cast<int>(c.fill);
        EXPECT_FLOAT_EQ(r.width, c.content.width) << static_cast<int>(c.fill);
        EXPECT_FLOAT_EQ(r.height, c.content.height) << static_cast<int>(c.fill);
        // Ends this case's loader before the next one goes on the stage.
        loader->Dispose();
    }
}

TEST_F(LoaderTest, ScaledComponentFollowsTheFill) {
    Loader* loader = MakeLoader(160, 160);
    loader->SetFill(LoaderFill::Scale);
    loader->SetUrl("ui://q1733h3ieut51o");
    Toolkit::Component* coin = loader->GetComponent();
    ASSERT_NE(coin, nullptr);
    // The smaller of 160 / 80 = 2 and 160 / 40 = 4.
    EXPECT_FLOAT_EQ(coin->ScaleX(), 2);
    // No alignment was set, so the coin, now 80 high, stays at the top and is not centred at 40.
    EXPECT_FLOAT_EQ(coin->Y(), 0);
    loader->SetSize(80, 80);
    // Now 80 / 80 = 1 is the smaller factor.
    EXPECT_FLOAT_EQ(coin->ScaleX(), 1) << "a resize refits the content";
}

TEST_F(LoaderTest, AutoSizeTakesTheContentSize) {
    Loader* loader = MakeLoader(10, 10);
    loader->SetAutoSize(true);
    loader->SetUrl("ui://A000_common/icon_box_c");
    // The 10 x 10 given at the start gives way to the picture's size, and later to the
    // component's.
    EXPECT_FLOAT_EQ(loader->Width(), 100);
    EXPECT_FLOAT_EQ(loader->Height(), 50);
    loader->SetUrl("ui://q1733h3ieut51o");
    EXPECT_FLOAT_EQ(loader->Width(), 80);
}

TEST_F(LoaderTest, ButtonsInsideALoadedComponentTakeTaps) {
    // Replaces the fixture's maker with one that answers every URL with the same panel.
    Loader::SetComponentMaker([](std::string_view) -> std::unique_ptr<Toolkit::Component> {
        auto panel = std::make_unique<Toolkit::Component>();
        panel->SetSize(200, 200);
        auto button = std::make_unique<Toolkit::Button>();
        button->SetSize(50, 50);
        panel->Add(std::move(button));
        return panel;
    });
    Loader* loader = MakeLoader();
    loader->SetUrl("ui://any/panel");
    int clicks = 0;
    loader->GetComponent()->GetChildAt(0)->OnClick().Add([&](Toolkit::EventContext&) { ++clicks; });
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // This point is inside the 200 x 200 panel but outside the 50 x 50 button, so neither the
    // panel nor the loader may claim it.
    EXPECT_EQ(Root().HitTest({150, 150}), nullptr) << "the empty area lets touches through";
}

}  // namespace
