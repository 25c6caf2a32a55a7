#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/app/Random.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

struct RandomUtil {
    // A value drawn by its weight: r uniform in [0, total), the first value whose running sum of
    // weights exceeds r, else the last. Mismatched or empty arrays are logged and give none, as
    // does a total that is not positive, so no caller indexes past its table.
    template <class T>
    static std::optional<T> ValueByWeight(std::span<const T> values,
                                          std::span<const int32_t> weights) {
        if (values.empty() || values.size() != weights.size()) {
            LogUtil::LogError("[RandomUtil]: RandomByWeight params error");
            return std::nullopt;
        }
        int64_t total = 0;
        for (int32_t weight : weights) {
            total += weight > 0 ? weight : 0;
        }
        if (total <= 0 || total > INT32_MAX) {
            LogUtil::LogError("[RandomUtil]: RandomByWeight params error");
            return std::nullopt;
        }
        const int32_t r = Engine::Random::Range(0, static_cast<int32_t>(total));
        int64_t sum = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            sum += weights[i] > 0 ? weights[i] : 0;
            if (sum > r) {
                return values[i];
            }
        }
        return values.back();
    }
};

}  // namespace ProjectApp
