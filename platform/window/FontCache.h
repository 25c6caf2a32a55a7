#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Window {

// Open fonts by name and pixel size. A name is a font file in the resource
// folder's "DynamicFont/" (with or without its extension); the empty name, and
// any name that is not there (warned once per name), give the default font.
class FontCache {
  public:
    // The system's DejaVu Sans.
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null only when not even the default font opens (logged once).
    TTF_Font* Get(std::string_view name, int pixelSize);
    void Clear();

  private:
    struct Entry {
        std::string name;
        int size;
        TTF_Font* font;
    };
    // The font file for a name; empty when there is none.
    std::filesystem::path Resolve(std::string_view name) const;
    void WarnOnce(std::string_view name, const std::string& why);
    TTF_Font* OpenDefault(int pixelSize);

    std::vector<Entry> entries_;
    std::vector<std::string> warned_;
    bool defaultFailed_ = false;
};

}  // namespace Window
