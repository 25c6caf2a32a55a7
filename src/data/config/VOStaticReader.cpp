#include "data/config/VOStaticReader.h"

#include "data/config/VOValueText.h"
#include "util/text/StringExtend.h"

namespace QuorelCore::Data {

std::optional<std::string> VOStaticReader::TextOf(std::string_view name) const {
    const Json* value = model_.GetStaticValue(name);
    return value == nullptr ? std::nullopt : VOValueText::Of(*value);
}

std::size_t VOStaticReader::PositionOf(std::string_view name) const {
    const Json* value = model_.GetStaticValue(name);
    if (value == nullptr) {
        return 0;
    }
    const auto* dict = model_.GetStaticFieldDict();
    return static_cast<std::size_t>(dict->at(std::string(name))->index);
}

int32_t VOStaticReader::ToInt(std::string_view text) {
    return StringExtend::ToInt(text);
}

float VOStaticReader::ToFloat(std::string_view text) {
    return StringExtend::ToFloat(text);
}

}  // namespace QuorelCore::Data
