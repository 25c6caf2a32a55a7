/*
 * Checks how an image turns its url into draw commands. A url is either a sprite path or an item
 * url that a resolver maps to a picture, which can be a sprite or a plain coloured shape. The fill
 * then trims the result and the image's colour tints it. An item url the resolver does not know
 * gives a warning and a visible marker instead of nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "toolkit/Image.h"

namespace {

using BrixelTest::WidgetFixture;
using Engine::DrawCommand;
using Toolkit::FillMethod;
using Toolkit::FillOrigin;
using Toolkit::Image;
using Toolkit::ItemSource;
using Toolkit::Picture;

class ImageTest : public WidgetFixture {
  protected:
    Image* MakeImage(std::string url) {
        auto image = std::make_unique<Image>();
        // Set before the url, so that a warning raised while the url is resolved can already name
        // the image.
        image->name = "img_pb";
        image->SetPosition(100, 200);
        image->SetSize(200, 40);
        image->SetUrl(std::move(url));
        return OnStage(std::move(image));
    }
    // Installs a resolver that knows two items, one backed by a sprite and one by a green ellipse.
    // Any other url yields no picture, which is the case the missing-art test needs.
    void ResolveItems() {
        ItemSource::SetPictureResolver([](std::string_view url) -> std::optional<Picture> {
            if (url == "ui://G008_propPush/pb") {
                Picture p;
                p.image = "Sprite/UI/pb";
                return p;
            }
            if (url == "ui://A000_common/dot") {
                Picture p;
                p.color = {0, 1, 0, 1};
                p.ellipse = true;
                return p;
            }
            return std::nullopt;
        });
    }
};

TEST_F(ImageTest, ItemUrlDrawsItsSpriteTrimmedByTheFill) {
    ResolveItems();
    Image* image = MakeImage("ui://G008_propPush/pb");
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(FillOrigin::Left);
    image->SetFillAmount(0.3f);
    image->SetColor({1, 1, 1, 0.5f});
    const auto images = DrawnOf(DrawCommand::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, "Sprite/UI/pb");
    EXPECT_FLOAT_EQ(images[0].rect.x, 100);
    // The fill keeps 200 * 0.3 = 60 pixels of width, and the source is cut to the same share.
    EXPECT_FLOAT_EQ(images[0].rect.width, 60);
    EXPECT_FLOAT_EQ(images[0].rect.height, 40);
    EXPECT_FLOAT_EQ(images[0].source.width, 0.3f);
    EXPECT_FLOAT_EQ(images[0].color.a, 0.5f);
}

TEST_F(ImageTest, VerticalFillFromTheBottomKeepsTheLowerPart) {
    Image* image = MakeImage("Sprite/bar");
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillOrigin(FillOrigin::Bottom);
    image->SetFillAmount(0.25f);
    const auto images = DrawnOf(DrawCommand::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    // A quarter of the height of 40 is 10, so the strip starts 30 below the top, and the source
    // starts at 0.75 to match.
    EXPECT_FLOAT_EQ(images[0].rect.y, 200 + 30);
    EXPECT_FLOAT_EQ(images[0].rect.height, 10);
    EXPECT_FLOAT_EQ(images[0].source.y, 0.75f);
    // An amount of zero emits no command at all, not one with an empty rectangle.
    image->SetFillAmount(0);
    EXPECT_TRUE(DrawnOf(DrawCommand::Kind::Image).empty());
}

TEST_F(ImageTest, FlipIsPassedOnToTheCommand) {
    Image* image = MakeImage("Sprite/arrow");
    image->flipX = true;
    const auto images = DrawnOf(DrawCommand::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0].flipX);
    EXPECT_FALSE(images[0].flipY);
}

TEST_F(ImageTest, PlaceholderArtIsDrawnAsItsShapeTinted) {
    ResolveItems();
    Image* image = MakeImage("ui://A000_common/dot");
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
    const auto ellipses = DrawnOf(DrawCommand::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // The tint multiplies each channel: green gives 1 * 0.5 and red stays 0 * 0.5 = 0.
    EXPECT_FLOAT_EQ(ellipses[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(ellipses[0].color.r, 0);
}

TEST_F(ImageTest, UnresolvedUrlWarnsAndDrawsTheMagentaSquare) {
    ResolveItems();
    Image* image = MakeImage("ui://nowhere/x");
    EXPECT_TRUE(image->Missing());
    EXPECT_TRUE(Warned("img_pb"));
    EXPECT_TRUE(Warned("ui://nowhere/x"));
    const auto rects = DrawnOf(DrawCommand::Kind::FillRect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].color, ItemSource::kMissingColor);
    // The marker fills the image's whole size, so missing art is seen at the place and width it
    // should have had.
    EXPECT_FLOAT_EQ(rects[0].rect.width, 200);
    // Changing the url evaluates the missing state afresh, so the marker does not linger from the
    // old one.
    image->SetUrl("");
    EXPECT_FALSE(image->Missing());
    EXPECT_TRUE(Draw().Commands().empty());
}

}  // namespace
