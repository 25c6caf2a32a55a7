/*
 * Turns markup into styled runs plus the bare text. Parse finds bracket pairs, ReadTag recognises
 * the known names, and Builder keeps a stack of open tags whose combined style goes on each piece
 * of text. A bracket group that is no tag, or can't apply where it stands, is added as literal
 * text.
 */
#include "toolkit/UbbParser.h"

#include <charconv>

#include "engine/render/ColorUtility.h"

namespace Toolkit {

namespace {

enum class TagKind { Color, Size };

struct OpenTag {
    TagKind kind;
    Engine::Color color;
    float size = 0;
};

struct Tag {
    bool closing = false;
    TagKind kind = TagKind::Color;
    // A view into the markup, valid only while that text lives.
    std::string_view value;
};

// "[name=value]" or "[/name]" of a known name; anything else is not a tag.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    if (name == "color") {
        tag.kind = TagKind::Color;
    } else if (name == "size") {
        tag.kind = TagKind::Size;
    } else {
        return std::nullopt;
    }
    // A closing tag takes no value; an opening one needs one.
    if (tag.closing != (eq == std::string_view::npos)) {
        return std::nullopt;
    }
    if (!tag.closing) {
        tag.value = body.substr(eq + 1);
    }
    return tag;
}

// Validates the value; an empty result makes the caller show the whole tag as text.
std::optional<OpenTag> Open(const Tag& tag) {
    OpenTag open{tag.kind, {}, 0};
    if (tag.kind == TagKind::Color) {
        if (tag.value.empty() || tag.value.front() != '#' ||
            !Engine::ColorUtility::TryParseHtmlString(tag.value, open.color)) {
            return std::nullopt;
        }
        return open;
    }
    int size = 0;
    const char* end = tag.value.data() + tag.value.size();
    const auto [ptr, ec] = std::from_chars(tag.value.data(), end, size);
    // The number must fill the whole value: "12px" stops at 'p' and is refused, as are overflow, 0
    // and negatives. 1000 passes, 1001 doesn't.
    if (ec != std::errc() || ptr != end || size <= 0 || size > UbbParser::kMaxSize) {
        return std::nullopt;
    }
    open.size = static_cast<float>(size);
    return open;
}

class Builder {
  public:
    Builder(std::vector<TextRun>& runs, std::string& plain) : runs_(runs), plain_(plain) {
        runs_.clear();
        plain_.clear();
    }

    void Text(std::string_view text) {
        if (text.empty()) {
            return;
        }
        plain_.append(text);
        const TextRun style = Style();
        // Compares styles, not tags, so "a[size=20][/size]b" gives the single run "ab".
        if (runs_.empty() || runs_.back().color != style.color || runs_.back().size != style.size) {
            runs_.push_back(style);
        }
        runs_.back().text.append(text);
    }

    // False when the tag cannot apply here, so it shows as text.
    bool Apply(const Tag& tag) {
        if (tag.closing) {
            return Close(tag.kind);
        }
        const std::optional<OpenTag> open = Open(tag);
        if (!open) {
            return false;
        }
        stack_.push_back(*open);
        return true;
    }

  private:
    // Closes the innermost open tag of that kind and any opened inside it.
    bool Close(TagKind kind) {
        for (std::size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].kind == kind) {
                // Crossed tags close together: in "[color=#FF0000][size=20]x[/color]y" the y has
                // neither style, and a later "[/size]" finds nothing open and shows as text.
                stack_.resize(i);
                return true;
            }
        }
        return false;
    }

    // Walks from the outermost tag inwards, so the innermost of each kind wins while colour and
    // size stay independent.
    TextRun Style() const {
        TextRun run;
        for (const OpenTag& open : stack_) {
            if (open.kind == TagKind::Color) {
                run.color = open.color;
            } else {
                run.size = open.size;
            }
        }
        return run;
    }

    std::vector<TextRun>& runs_;
    std::string& plain_;
    std::vector<OpenTag> stack_;
};

}  // namespace

void UbbParser::Parse(std::string_view markup, std::vector<TextRun>& runs, std::string& plain) {
    Builder out(runs, plain);
    std::size_t pos = 0;
    while (pos < markup.size()) {
        const std::size_t open = markup.find('[', pos);
        if (open == std::string_view::npos) {
            // The text from `pos` on is still unwritten; the call after the loop adds it.
            break;
        }
        const std::size_t close = markup.find(']', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        // A '[' inside the would-be tag starts the next candidate instead.
        const std::size_t inner = markup.find('[', open + 1);
        // With no further '[' `inner` is npos, which is above any `close`. For "[a[size=20]" the
        // text "[a" is written and the scan resumes at the second bracket.
        if (inner < close) {
            out.Text(markup.substr(pos, inner - pos));
            pos = inner;
            continue;
        }
        out.Text(markup.substr(pos, open - pos));
        const std::optional<Tag> tag = ReadTag(markup.substr(open + 1, close - open - 1));
        if (!tag || !out.Apply(*tag)) {
            out.Text(markup.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    out.Text(markup.substr(pos));
}

}  // namespace Toolkit
