#pragma once

#include <optional>
#include <vector>

#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

// A position in the design tables: [table name, row index, column name], sent
// as a JSON array of a text, a number and a text. Null where a report has none.
using ConfPos = std::optional<std::vector<QuorelCore::Json>>;

}  // namespace ProjectApp::Protocol
