#include "data/config/VOValueText.h"

#include "util/json/SerializeUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore::Data {

std::optional<std::string> VOValueText::Of(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return std::nullopt;
        case Json::value_t::string:
            return value.get_ref<const std::string&>();
        case Json::value_t::boolean:
            return std::string(TextFormat::BoolText(value.get<bool>()));
        case Json::value_t::number_integer:
            return TextFormat::Of("{0}", value.get<int64_t>());
        case Json::value_t::number_unsigned:
            return TextFormat::Of("{0}", value.get<uint64_t>());
        case Json::value_t::number_float:
            return TextFormat::DoubleText(value.get<double>());
        default:
            return SerializeUtil::Dump(value);
    }
}

}  // namespace QuorelCore::Data
