#pragma once

#include <memory>
#include <vector>

#include "net/protocol/Conf.h"

namespace RaffleTests {

// The raffle's configuration the tests play with: packs of 1000, 4500 and 8000 coins (5 % off
// per pack bought, at most 30 %), prizes of $10, 5000, 500 and 100 coins, `dailyFree` free
// tickets, 3 video tickets a day 30 minutes apart.
inline std::shared_ptr<ProjectApp::Protocol::Conf> RaffleConf(int dailyFree = 1) {
    using ProjectApp::Protocol::RaffleReward;
    using ProjectApp::Protocol::RaffleTicket;
    auto conf = std::make_shared<ProjectApp::Protocol::Conf>();
    conf->shop = std::make_shared<std::vector<RaffleTicket>>(
        std::vector<RaffleTicket>{{1000, 1}, {4500, 5}, {8000, 10}});
    conf->reward = std::make_shared<std::vector<RaffleReward>>(std::vector<RaffleReward>{
        {1, 3, 10, 0.01f}, {2, 2, 5000, 0.1f}, {3, 2, 500, 0.3f}, {4, 2, 100, 0.5f}});
    conf->daily_free = dailyFree;
    conf->sale_rate = 0.05f;
    conf->sale_max = 0.3f;
    conf->ad_cnt = 3;
    conf->ad_wait_time = 30;
    return conf;
}

}  // namespace RaffleTests
