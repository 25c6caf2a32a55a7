#pragma once

#include <cstdint>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// The element records of the preferences document's lists. Each belongs to
// the feature that fills it; the document stores them as JSON objects.

// One day of a sign-in: its number and whether it is done.
struct DaySign {
    int32_t day = 0;
    bool isFinish = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(DaySign, day),
        BRIXEL_JSON_FIELD(DaySign, isFinish),
    };
};

// One day of the seasonal event's sign-in.
struct ChristmasSigns : DaySign {};

// One day of the 7-day sign-in.
struct FinishSigns : DaySign {};

// The state of one seasonal-event task.
struct ChristmasTaskDate {
    int32_t christmasTaskID = 0;
    int32_t taskState = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ChristmasTaskDate, christmasTaskID),
        BRIXEL_JSON_FIELD(ChristmasTaskDate, taskState),
    };
};

// One day task of the top bar and the long-term reward; also the payload of
// a progress report.
struct DayTaskDate {
    int32_t daytaskType = 0;
    int32_t daytaskRewardType = 0;
    float dayreward = 0.0f;
    int32_t daytaskComplete = 0;
    int32_t finishState = 0;
    int32_t getreward = 0;
    int32_t combo = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(DayTaskDate, daytaskType),
        BRIXEL_JSON_FIELD(DayTaskDate, daytaskRewardType),
        BRIXEL_JSON_FIELD(DayTaskDate, dayreward),
        BRIXEL_JSON_FIELD(DayTaskDate, daytaskComplete),
        BRIXEL_JSON_FIELD(DayTaskDate, finishState),
        BRIXEL_JSON_FIELD(DayTaskDate, getreward),
        BRIXEL_JSON_FIELD(DayTaskDate, combo),
    };
};

// One e-wallet order. finishTask is the order state: -1 none, 0 Processing,
// 1 Pending, 2 Sending, 3 Failure.
struct PaypalRedeemData {
    int32_t id = 0;
    int32_t iconType = 0;
    int32_t finishTask = -1;
    int32_t time = 0;
    std::string timeText;
    int32_t rewardType = 0;
    int32_t vedioCount = 0;
    float reward = 0.0f;
    std::string email;
    std::string redeemTime;
    int32_t processing_vedioCountByVo = 0;
    int32_t pending_vedioCountByVo = 0;
    int32_t processing_videoCount = 0;
    int32_t pending_videoCount = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(PaypalRedeemData, id),
        BRIXEL_JSON_FIELD(PaypalRedeemData, iconType),
        BRIXEL_JSON_FIELD(PaypalRedeemData, finishTask),
        BRIXEL_JSON_FIELD(PaypalRedeemData, time),
        BRIXEL_JSON_FIELD(PaypalRedeemData, timeText),
        BRIXEL_JSON_FIELD(PaypalRedeemData, rewardType),
        BRIXEL_JSON_FIELD(PaypalRedeemData, vedioCount),
        BRIXEL_JSON_FIELD(PaypalRedeemData, reward),
        BRIXEL_JSON_FIELD(PaypalRedeemData, email),
        BRIXEL_JSON_FIELD(PaypalRedeemData, redeemTime),
        BRIXEL_JSON_FIELD(PaypalRedeemData, processing_vedioCountByVo),
        BRIXEL_JSON_FIELD(PaypalRedeemData, pending_vedioCountByVo),
        BRIXEL_JSON_FIELD(PaypalRedeemData, processing_videoCount),
        BRIXEL_JSON_FIELD(PaypalRedeemData, pending_videoCount),
    };
};

// The record of the timed-mode payout.
struct OtherRedeemData {
    bool isRedeem = false;
    int32_t loginDay = 0;
    float reward = 0.0f;
    std::string redeemTime;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(OtherRedeemData, isRedeem),
        BRIXEL_JSON_FIELD(OtherRedeemData, loginDay),
        BRIXEL_JSON_FIELD(OtherRedeemData, reward),
        BRIXEL_JSON_FIELD(OtherRedeemData, redeemTime),
    };
};

}  // namespace ProjectApp::Data
