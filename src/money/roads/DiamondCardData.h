#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace ProjectApp {

// One card as the shop shows it: a gift card of the catalogue, or a prop offer of the prop shop
// (no currency or amount then).
struct DiamondCardData {
    // Sent back in the redeem request; a prop offer's row id.
    int32_t id = 0;
    std::string currency;
    // Titles the card and selects its picture.
    std::string provider;
    // Price in coins.
    int32_t credit = 0;
    double amount = 0.0;
    // Carried along from the catalogue; nothing reads it.
    int64_t exprire = 0;

    DiamondCardData() = default;
    DiamondCardData(int32_t id, std::string currency, std::string provider, int32_t credit,
                    double amount, int64_t exprire)
        : id(id),
          currency(std::move(currency)),
          provider(std::move(provider)),
          credit(credit),
          amount(amount),
          exprire(exprire) {}
};

}  // namespace ProjectApp
