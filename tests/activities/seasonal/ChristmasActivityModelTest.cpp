/*
 * Checks the arithmetic behind the Christmas wheel: how many points a spin wins, which cell the
 * result lands on, and what sign-ins and tasks pay. Randomness is tamed by loading one-row tables,
 * either with a range checked over many draws or with equal ends so that a single amount is
 * possible. The table rows, the preferences and the remembered last win together decide a draw, so
 * a test sets those it depends on before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChristmasFixture.h"
#include "data/TableRows.h"
#include "data/tables/activity/ChristmasSpinDataVOModel.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/money/MMGpCard1VOModel.h"
#include "data/tables/money/MMGpCard2VOModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"

namespace {

using ProjectApp::Data::ChristmasSpinDataVOModel;

// One band for every points total; `chance` of a points win over [low, high] around `average`.
std::string Band(float low, float high, float average, float chance) {
    // The phone value of 100 is the highest points total the row covers, so a total of 100.5 finds
    // no band. The chance is a fraction here: 1 is a sure win and 0 a sure miss.
    return "[{\"id\":1,\"phone\":100,\"rewardRange\":[" + std::to_string(low) + "," +
           std::to_string(high) + "],\"rewardAverage\":" + std::to_string(average) +
           ",\"probability\":" + std::to_string(chance) + "}]";
}

// The cash engine's next amount fixed at `dollars`.
void CashEngineGives(float dollars) {
    const std::string d = std::to_string(dollars);
    // Low end, high end and average are equal, leaving the draw a single outcome, and the same
    // rows go into both card tables so that it does not matter which one is read.
    const std::string rows = "[{\"id\":1,\"level\":1,\"rewardRange\":[" + d + "," + d +
                             "],\"rewardAverage\":" + d +
                             ",\"probability\":100,\"externalRate\":0}]";
    BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard1VOModel::Instance(), rows);
    BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard2VOModel::Instance(), rows);
}

bool WholeCents(float value) {
    const double cents = static_cast<double>(value) * 100.0;
    // A float seldom holds a cent value exactly: 0.6f times 100 is about 60.000002. The margin
    // accepts that and still rejects a real fraction of a cent.
    return std::abs(cents - std::round(cents)) < 1e-3;
}

class ChristmasActivityModelTest : public ChristmasTests::ChristmasFixture {
  protected:
    void SetUp() override {
        ChristmasFixture::SetUp();
        // These statics outlive a test, so they are written before each one and not left to what
        // ran earlier.
        ProjectApp::Data::MMGpCardConstVOStatic::maxReward = 300.0f;
        ProjectApp::Data::MMGpCardConstVOStatic::dayLimitRewardCount = 10;
        ProjectApp::Data::AppCommonVOStatic::gpGetFreeRewardByMax = 100.0f;
        prefs->Set(Field::isOpenThisModel, 0);
        prefs->Set(Field::gpcardGrade, 0);
        prefs->Set(Field::gpCardTodayRewardCount, 0);
        SetBalance(0.0f);
    }
};

// The shipped wheel: cells 0, 2, 4, 6 are points [0, 0.5), [0.5, 1), [1, 2), [2, 5); cells
// 1, 3, 5, 7 cash [0, 0.1), [0.1, 0.5), [0.5, 1), [1, 5). The sign-in and tasks hold 37 points.
TEST_F(ChristmasActivityModelTest, SuccessivePointsWinsAlternateAroundTheLastOne) {
    BrixelTest::LoadRows(*ChristmasSpinDataVOModel::Instance(), Band(1, 3, 2, 1));
    // The draws are random, so the rule is checked over 60 of them, each starting from the win
    // before it.
    for (int spin = 0; spin < 60; ++spin) {
        // Read before the draw, because CanGetPhone replaces it with the new win.
        const float last = model->lastrewardAverage;
        const float won = model->CanGetPhone();
        ASSERT_TRUE(WholeCents(won)) << won;
        // With no earlier win the whole range is open. After a win above the average of 2 the next
        // lies between the low end and that win, otherwise between that win and the high end: 2.4
        // is followed by something in 1 to 2.4, and 1.5 by something in 1.5 to 3.
        if (last == 0.0f) {
            EXPECT_TRUE(1.0f <= won && won <= 3.0f) << won;
        } else if (last > 2.0f) {
            EXPECT_TRUE(1.0f <= won && won <= last) << last << " then " << won;
        } else {
            EXPECT_TRUE(last <= won && won <= 3.0f) << last << " then " << won;
        }
        EXPECT_FLOAT_EQ(model->lastrewardAverage, won);
    }
}

TEST_F(ChristmasActivityModelTest, NoPointsWithoutABandOrWhenTheChanceMisses) {
    BrixelTest::LoadRows(*ChristmasSpinDataVOModel::Instance(), Band(1, 3, 2, 0));
    EXPECT_EQ(model->CanGetPhone(), 0.0f);
    // The sure chance is back, so the zero below can come just from the total of 100.5 lying above
    // the band.
    BrixelTest::LoadRows(*ChristmasSpinDataVOModel::Instance(), Band(1, 3, 2, 1));
    prefs->Set(Field::christmasSpinPhoneValue, 100.5f);
    EXPECT_EQ(model->CanGetPhone(), 0.0f);
}

TEST_F(ChristmasActivityModelTest, TheDrawLandsOnTheCellOfItsAmount) {
    struct Case {
        const char* what;
        float chance;
        float spinPoints;
        float cash;
        int cell;
        int type;
        float points;
    };
    // In the second case the spins may give at most 100 - 37 = 63 points, and 62.5 + 0.6 = 63.1
    // goes over, so the draw falls to cell 0 with no points. In the third a chance of 0 turns the
    // spin to cash, and 0.3 belongs to cell 3. In the last, 7.0 lies beyond the highest cash cell,
    // which ends at 5.
    const Case cases[] = {
        {"points in their cell", 1, 0, 0, 2, 1, 0.6f},
        {"points that would leave the sign-in and tasks unneeded", 1, 62.5f, 0, 0, 1, 0},
        {"cash in its cell", 0, 0, 0.3f, 3, 2, 0},
        {"cash in no cell", 0, 0, 7.0f, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrixelTest::LoadRows(*ChristmasSpinDataVOModel::Instance(),
                             Band(0.6f, 0.6f, 0.6f, c.chance));
        CashEngineGives(c.cash);
        prefs->Set(Field::christmasSpinPhoneValue, c.spinPoints);
        // The wins of the case before would otherwise carry over into this draw.
        model->lastrewardAverage = 0;
        // This call makes the draw; the index, step count, type and amounts read below are its
        // results.
        model->SetMaxCount();
        EXPECT_EQ(model->curIndex, c.cell);
        // The marquee runs a fixed number of steps and then on to the drawn cell.
        EXPECT_EQ(model->maxCount, c.cell + ProjectApp::ChristmasActivityModel::MarqueeSteps);
        EXPECT_EQ(model->GetRewardType(), c.type);
        if (c.type == 1) {
            EXPECT_FLOAT_EQ(model->GetReward(1), c.points);
        }
    }
    // An amount no cash cell holds is replaced by one drawn in the first cash cell's range.
    EXPECT_TRUE(model->lastrewardPpk >= 0.0f && model->lastrewardPpk <= 0.1f)
        << model->lastrewardPpk;
    // These last checks read what the final case left behind, so the 7.0 case has to stay at the
    // end of the table.
    EXPECT_TRUE(WholeCents(model->lastrewardPpk));
}

TEST_F(ChristmasActivityModelTest, SignInAndTaskAmountsComeFromTheirRowsAndBeyondThemPayNothing) {
    // 17 and 20 make the 37 points that the wheel leaves for sign-ins and tasks.
    EXPECT_FLOAT_EQ(model->GetSignPhoneCount(), 17.0f);
    EXPECT_FLOAT_EQ(model->GetTaskPhoneCount(), 20.0f);
    // Days and tasks count from 0: day 6 and task 4 are the last rows. One step past them, or a
    // task of -1, gives 0 and not a neighbouring row's amount.
    prefs->Set(Field::curchristmasSignDay, 6);
    EXPECT_FLOAT_EQ(model->GetSignReward(), 5.0f);
    prefs->Set(Field::curchristmasSignDay, 7);
    EXPECT_FLOAT_EQ(model->GetSignReward(), 0.0f);
    EXPECT_FLOAT_EQ(model->GetTaskReward(4), 6.0f);
    EXPECT_FLOAT_EQ(model->GetTaskReward(5), 0.0f);
    EXPECT_FLOAT_EQ(model->GetTaskReward(-1), 0.0f);
}

}  // namespace
