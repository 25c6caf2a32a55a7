#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>

namespace DevServer {

// Dollars in ten-thousandths, the finest step of every cash cell of the tables (they hold amounts
// such as 0.001 and 0.005), so that sums and differences are exact. An amount from outside (a
// client's single-precision number, a stored balance) is rounded once, where it arrives.
class CashAmount {
  public:
    static constexpr int64_t UnitsPerDollar = 10000;
    // No amount the server keeps comes near this: far below the 2^53 a double carries exactly.
    static constexpr double MostDollars = 1e12;

    constexpr CashAmount() = default;
    static constexpr CashAmount FromUnits(int64_t units) { return CashAmount(units); }
    // None when `dollars` is not a finite number within +-MostDollars.
    static std::optional<CashAmount> FromDollars(double dollars) {
        if (!std::isfinite(dollars) || std::fabs(dollars) > MostDollars) {
            return std::nullopt;
        }
        return CashAmount(std::llround(dollars * static_cast<double>(UnitsPerDollar)));
    }

    constexpr int64_t Units() const { return units_; }
    // The nearest double to the exact decimal amount, which prints as that decimal.
    double Dollars() const {
        return static_cast<double>(units_) / static_cast<double>(UnitsPerDollar);
    }

    constexpr CashAmount operator+(CashAmount other) const {
        return CashAmount(units_ + other.units_);
    }
    constexpr CashAmount operator-(CashAmount other) const {
        return CashAmount(units_ - other.units_);
    }
    constexpr CashAmount operator-() const { return CashAmount(-units_); }
    constexpr auto operator<=>(const CashAmount&) const = default;

  private:
    constexpr explicit CashAmount(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

}  // namespace DevServer
