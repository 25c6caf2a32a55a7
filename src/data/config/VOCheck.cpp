#include "data/config/VOCheck.h"

#include "util/text/TextFormat.h"

namespace QuorelCore::Data {

void VOCheck::Fail(std::size_t position, std::string_view column, std::string_view message) {
    throw JsonError(std::string(message), TextFormat::Of("[{0}].{1}", position, column));
}

void VOCheck::FailTable(std::string_view message) {
    throw JsonError(std::string(message));
}

void VOCheck::FailRowCount(std::string_view how, std::size_t expected, std::size_t got) {
    FailTable(TextFormat::Of("expected {0} {1} rows, got {2}", how, expected, got));
}

std::string VOCheck::LengthText(std::size_t expected, std::size_t got) {
    return TextFormat::Of("expected {0} elements, got {1}", expected, got);
}

std::string VOCheck::WithinText(double low, double high) {
    return TextFormat::Of("must lie in [{0}, {1}]", low, high);
}

}  // namespace QuorelCore::Data
