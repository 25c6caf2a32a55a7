#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"
#include "toolkit/Component.h"
#include "toolkit/ItemSource.h"
#include "toolkit/TextField.h"

namespace Toolkit {

// How a loader fits what it shows into its rectangle.
enum class LoaderFill : std::uint8_t {
    None,              // the content's own size
    Scale,             // scaled evenly to fit inside
    ScaleMatchHeight,  // scaled evenly to the loader's height
    ScaleMatchWidth,   // scaled evenly to the loader's width
    ScaleFree,         // stretched over the whole rectangle
};

// Shows what an item URL names: a component (made through the component
// maker of ItemSource, and kept as the loader's only child) or a picture.
// A URL that resolves nowhere is logged and shows a magenta square.
class Loader : public Component {
  public:
    Loader();

    // The package layer's hook for making components (see ItemSource).
    static void SetComponentMaker(ItemSource::ComponentMaker maker) {
        ItemSource::SetComponentMaker(std::move(maker));
    }

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    // The same as SetUrl (the name the screens use for icons).
    void SetIcon(std::string url) { SetUrl(std::move(url)); }

    // The component shown (null when the URL names a picture or nothing).
    Component* GetComponent() const { return component_; }
    // The picture shown (none when the URL names a component or nothing).
    const std::optional<Picture>& GetPicture() const { return picture_; }
    // The sprite of the picture shown ("" for none or placeholder art; a texture's name).
    std::string_view TextureName() const;
    // Shows a texture (a downloaded picture) at its own pixel size in place of what the URL
    // named; the URL is cleared. Null shows nothing. Setting a URL drops the texture.
    void SetTexture(Engine::Texture2DPtr texture);
    const Engine::Texture2DPtr& Texture() const { return texture_; }
    bool Missing() const { return missing_; }

    LoaderFill Fill() const { return fill_; }
    void SetFill(LoaderFill fill);
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align);
    TextAlign VerticalAlign() const { return valign_; }
    void SetVerticalAlign(TextAlign valign);
    // The loader takes the content's own size.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

    // Where the content lies in the loader's space.
    Engine::PixelRect ContentRect() const { return content_; }

    void Draw(DrawContext& context) override;
    void SetColorValue(Engine::Color color) override { color_ = color; }
    Engine::Color ColorValue() const override { return color_; }

  protected:
    void OnSizeChanged() override;

  private:
    void ClearContent();
    void Load();
    void UpdateLayout();
    Engine::Vector2 SourceSize() const;

    std::string url_;
    Component* component_ = nullptr;
    std::optional<Picture> picture_;
    Engine::Texture2DPtr texture_;
    Engine::PixelRect content_;
    Engine::Color color_ = Engine::Color::White();
    LoaderFill fill_ = LoaderFill::None;
    TextAlign align_ = TextAlign::Start;
    TextAlign valign_ = TextAlign::Start;
    bool autoSize_ = false;
    bool missing_ = false;
    bool updating_ = false;
};

}  // namespace Toolkit
