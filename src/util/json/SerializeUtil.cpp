#include "util/json/SerializeUtil.h"

#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

// Deeper texts are refused: copying and writing a tree recurse once per
// level, so an unbounded nesting from outside could exhaust the stack.
constexpr int MaxDepth = 256;

// The library's tree builder with a bound on the nesting: the library's parse with a callback
// would build the same tree through its slower filtering builder.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    explicit DepthLimitedBuilder(Json& result) : Base(result, true) {}

    bool start_object(std::size_t elements) {
        Open();
        return Base::start_object(elements);
    }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t elements) {
        Open();
        return Base::start_array(elements);
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }

  private:
    // `depth_` counts the containers already open around the one starting.
    void Open() {
        if (depth_ >= MaxDepth) {
            throw JsonError(TextFormat::Of("nesting deeper than {0} levels", MaxDepth));
        }
        ++depth_;
    }
    int depth_ = 0;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

Json SerializeUtil::Parse(std::string_view text) {
    if (IsBlank(text)) {
        return Json(nullptr);
    }
    try {
        Json result;
        DepthLimitedBuilder builder(result);
        Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
        return result;
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

std::string SerializeUtil::Dump(const Json& tree, const JsonTextSettings& settings) {
    return tree.dump(settings.indent, ' ', false, Json::error_handler_t::replace);
}

Json SerializeUtil::GetJObjectByJson(std::string_view text) {
    if (IsBlank(text)) {
        throw JsonError("expected an object, got an empty text");
    }
    Json tree = Parse(text);
    RequireObject(tree);
    return tree;
}

void SerializeUtil::RequireObject(const Json& tree) {
    if (!tree.is_object()) {
        JsonCodec::Fail("an object", tree);
    }
}

}  // namespace QuorelCore
