/*
 * Makes id texts in two independent ways: a shared counter joined to the local clock, or four
 * random words folded into one signed number. Only the time form moves the counter, so random ids
 * leave its sequence untouched.
 */
#include "util/scene/OrderIdUtil.h"

#include <array>
#include <chrono>
#include <random>

#include "engine/time/TimeZone.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

std::string OrderIdUtil::LocalDateTimeText() {
    using namespace std::chrono;
    const auto unixSeconds = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const sys_seconds local{seconds(Engine::TimeZone::ToLocalSeconds(unixSeconds))};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    return TextFormat::Of("{0:0000}{1:00}{2:00}{3:00}{4:00}{5:00}", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                          time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string OrderIdUtil::GenerateTimeId(std::optional<std::string_view> prefix) {
    // The counter moves before it is used, so from its starting 0 the first id carries 1; a 0
    // appears only once 1000 has wrapped.
    m_useCount = m_useCount == 1000 ? 0 : m_useCount + 1;
    return TextFormat::Of("{0}{1}_{2}", prefix.value_or(""), m_useCount, LocalDateTimeText());
}

std::string OrderIdUtil::GenerateGuid(std::optional<std::string_view> prefix) {
    // A version-4 GUID as four 32-bit words; its hash folds them together.
    std::random_device device;
    std::array<uint32_t, 4> words{device(), device(), device(), device()};
    // Digit 4 marks the version and the top bits 10 below mark the variant: 0x12345678 becomes
    // 0x12344678 here. words[0] stays unmasked, so the folded hash can still take any 32-bit
    // value.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;
    const auto hash = static_cast<int32_t>(words[0] ^ words[1] ^ words[2] ^ words[3]);
    return TextFormat::Of("{0}{1}", prefix.value_or(""), hash);
}

}  // namespace QuorelCore
