#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Toolkit {

// The characters a text input accepts, written as a character class:
// "0-9", "a-zA-Z_", "[0-9.]" (brackets optional), "^<>" for all but those;
// "\\" escapes the next character ("\\-", "\\]"). An empty class accepts all.
class CharRestrict {
  public:
    CharRestrict() = default;
    explicit CharRestrict(std::string_view pattern) { Set(pattern); }

    void Set(std::string_view pattern);
    const std::string& Pattern() const { return pattern_; }
    bool Allows(char32_t c) const;

  private:
    struct Range {
        char32_t first;
        char32_t last;
    };
    std::string pattern_;
    std::vector<Range> ranges_;
    bool negated_ = false;
};

}  // namespace Toolkit
