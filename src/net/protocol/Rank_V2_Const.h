#pragma once

namespace ProjectApp::Protocol {

// The names of the server rankings.
struct Rank_V2_Const {
    static constexpr const char* credit = "credit";
    static constexpr const char* max_score = "max_score";
    static constexpr const char* commission = "commission";
};

}  // namespace ProjectApp::Protocol
