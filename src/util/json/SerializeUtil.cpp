#include "util/json/SerializeUtil.h"

#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

// Deeper texts are refused: copying and writing a tree recurse once per
// level, so an unbounded nesting from outside could exhaust the stack.
constexpr int MaxDepth = 256;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

Json SerializeUtil::Parse(std::string_view text) {
    if (IsBlank(text)) {
        return Json(nullptr);
    }
    try {
        // `depth` counts the containers already open around the one starting.
        auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::object_start ||
                               event == Json::parse_event_t::array_start;
            if (opens && depth >= MaxDepth) {
                throw JsonError(TextFormat::Of("nesting deeper than {0} levels", MaxDepth));
            }
            return true;
        };
        return Json::parse(text, limitDepth, true, true);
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
