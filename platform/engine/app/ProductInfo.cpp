/*
 * Serves the product's texts from one process-wide record that starts with defaults. Callers get
 * copies, so a later Set does not alter texts already handed out.
 */
#include "engine/app/ProductInfo.h"

#include <utility>

namespace Engine {

namespace {

struct ProductState {
    std::string productName = "Brixel";
    std::string version = "1.0.0";
    std::string companyName = "Brixel";
};

ProductState& State() {
    static ProductState state;
    return state;
}

}  // namespace

std::string ProductInfo::ProductName() {
    return State().productName;
}

std::string ProductInfo::Version() {
    return State().version;
}

std::string ProductInfo::EngineVersion() {
    return "Brixel Engine 1.0";
}

std::string ProductInfo::CompanyName() {
    return State().companyName;
}

void ProductInfo::Set(std::string productName, std::string version, std::string companyName) {
    // Replaces all three texts at once, in the order the struct declares its fields.
    State() = {std::move(productName), std::move(version), std::move(companyName)};
}

void ProductInfo::Reset() {
    State() = ProductState{};
}

}  // namespace Engine
