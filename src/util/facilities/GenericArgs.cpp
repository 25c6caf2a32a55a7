#include "util/facilities/GenericArgs.h"

#include <cstdlib>
#include <memory>
#include "engine/scene/TypeName.h"

#include "engine/scene/TypeName.h"
#include "engine/time/ThrowSite.h"

namespace QuorelCore {

namespace {

// "(int, std::string)" from the type of ListenerShape<int, std::string>.
std::string ShapeText(const std::type_info& shape) {
    std::string text = Engine::TypeName(shape);
    const auto open = text.find('<');
    const auto close = text.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return text;
    }
    std::string inner = text.substr(open + 1, close - open - 1);
    while (!inner.empty() && inner.back() == ' ') {
        inner.pop_back();  // the demangler writes "> >"
    }
    return "(" + inner + ")";
}

}  // namespace

void GenericArgs::ThrowMismatch(const std::type_info& listener, const std::type_info& dispatch) {
    // Raised with its stack: the log then shows which listener was called wrongly.
    Engine::Raise<ListenerShapeMismatch>(listener, dispatch);
}

ListenerShapeMismatch::ListenerShapeMismatch(const std::type_info& listener,
                                             const std::type_info& dispatch)
    : m_message("a listener taking " + ShapeText(listener) +
                " cannot be called with the arguments " + ShapeText(dispatch)) {}

}  // namespace QuorelCore
