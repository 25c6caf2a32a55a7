#include "core/startup/ConfigMgrRegister.h"

#include "data/config/ConfigConst.h"
#include "data/config/ConfigMgr.h"
#include "data/tables/activity/CheckInVOModel.h"
#include "data/tables/activity/ChristmasSpinConstVOModel.h"
#include "data/tables/activity/ChristmasTables.h"
#include "data/tables/activity/CoinTaskTables.h"
#include "data/tables/activity/MMSpinConstVOModel.h"
#include "data/tables/activity/MMSpinVOModel.h"
#include "data/tables/activity/NewSignsTables.h"
#include "data/tables/activity/ShareConfigVOModel.h"
#include "data/tables/activity/SpecialOfferBoxVOModel.h"
#include "data/tables/activity/SpinVOModel.h"
#include "data/tables/activity/TaskVOModel.h"
#include "data/tables/app/AppCommonVOModel.h"
#include "data/tables/app/AppLocalVOModel.h"
#include "data/tables/app/LanguageVOModel.h"
#include "data/tables/app/ModuleControlVOModel.h"
#include "data/tables/money/CardLocalVOModel.h"
#include "data/tables/money/GPCardVOModel.h"
#include "data/tables/money/GpCardConstVOModel.h"
#include "data/tables/money/IAPVOModel.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMGpcardTables.h"
#include "data/tables/money/MMPaypalConstVOModel.h"
#include "data/tables/money/OtherRewardConstVOModel.h"
#include "data/tables/money/PpCardConstVOModel.h"
#include "data/tables/money/PpCardVOModel.h"
#include "data/tables/money/RedeemVOModel.h"
#include "data/tables/money/gpCard1VOModel.h"
#include "data/tables/puzzle/EliminateScoreVOModel.h"
#include "data/tables/puzzle/LevelExpVOModel.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "data/tables/puzzle/PropLimitVOModel.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/puzzle/RewardsMaxVOModel.h"
#include "data/tables/puzzle/TargetScoresVOModel.h"
#include "data/tables/rewards/LongDayRewardTables.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "data/tables/rewards/PassCoinTables.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "data/tables/rewards/PassNewCoinTables.h"
#include "data/tables/rewards/RandomChestTables.h"
#include "data/tables/rewards/SuperNewTables.h"
#include "data/tables/rewards/SuperRewardTables.h"

namespace ProjectApp {
namespace {

template <class M>
void Register(const char* name) {
    QuorelCore::ConfigMgr::Instance()->AddConfigVOModel(name, M::Instance());
}

}  // namespace

void ConfigMgrRegister::AutoRegisterConfig() {
    Register<Data::AppCommonVOModel>(Data::ConfigConst::AppCommon);
    Register<Data::AppLocalVOModel>(Data::ConfigConst::AppLocal);
    Register<Data::CardLocalVOModel>(Data::ConfigConst::CardLocal);
    Register<Data::CheckInVOModel>(Data::ConfigConst::CheckIn);
    Register<Data::ChristmasSignVOModel>(Data::ConfigConst::ChristmasSign);
    Register<Data::ChristmasSpinConstVOModel>(Data::ConfigConst::ChristmasSpinConst);
    Register<Data::ChristmasSpinDataVOModel>(Data::ConfigConst::ChristmasSpinData);
    Register<Data::ChristmasSpinVOModel>(Data::ConfigConst::ChristmasSpin);
    Register<Data::ChristmasTaskVOModel>(Data::ConfigConst::ChristmasTask);
    Register<Data::CoinTask1VOModel>(Data::ConfigConst::CoinTask1);
    Register<Data::CoinTask2VOModel>(Data::ConfigConst::CoinTask2);
    Register<Data::EliminateScoreVOModel>(Data::ConfigConst::EliminateScore);
    Register<Data::gpCard1VOModel>(Data::ConfigConst::gpCard1);
    Register<Data::GpCardConstVOModel>(Data::ConfigConst::GpCardConst);
    Register<Data::GPCardVOModel>(Data::ConfigConst::GPCard);
    Register<Data::IAPVOModel>(Data::ConfigConst::IAP);
    Register<Data::LanguageVOModel>(Data::ConfigConst::Language);
    Register<Data::LevelExpVOModel>(Data::ConfigConst::LevelExp);
    Register<Data::LevelGenerateVOModel>(Data::ConfigConst::LevelGenerate);
    Register<Data::LongDayReward1VOModel>(Data::ConfigConst::LongDayReward1);
    Register<Data::LongDayReward2VOModel>(Data::ConfigConst::LongDayReward2);
    Register<Data::LongTermRewardVOModel>(Data::ConfigConst::LongTermReward);
    Register<Data::MMGpCard1VOModel>(Data::ConfigConst::MMGpCard1);
    Register<Data::MMGpCard2VOModel>(Data::ConfigConst::MMGpCard2);
    Register<Data::MMGpCardConstVOModel>(Data::ConfigConst::MMGpCardConst);
    Register<Data::MMPaypalConstVOModel>(Data::ConfigConst::MMPaypalConst);
    Register<Data::MMPaypalVOModel>(Data::ConfigConst::MMPaypal);
    Register<Data::MMSpinConstVOModel>(Data::ConfigConst::MMSpinConst);
    Register<Data::MMSpinVOModel>(Data::ConfigConst::MMSpin);
    Register<Data::ModuleControlVOModel>(Data::ConfigConst::ModuleControl);
    Register<Data::NewSigns1VOModel>(Data::ConfigConst::NewSigns1);
    Register<Data::NewSigns2VOModel>(Data::ConfigConst::NewSigns2);
    Register<Data::OtherRewardConstVOModel>(Data::ConfigConst::OtherRewardConst);
    Register<Data::PassCoin1VOModel>(Data::ConfigConst::PassCoin1);
    Register<Data::PassCoin2VOModel>(Data::ConfigConst::PassCoin2);
    Register<Data::PassLevelRewardVOModel>(Data::ConfigConst::PassLevelReward);
    Register<Data::PassNewCoin1VOModel>(Data::ConfigConst::PassNewCoin1);
    Register<Data::PassNewCoin2VOModel>(Data::ConfigConst::PassNewCoin2);
    Register<Data::PpCardConstVOModel>(Data::ConfigConst::PpCardConst);
    Register<Data::PpCardVOModel>(Data::ConfigConst::PpCard);
    Register<Data::PropLimitVOModel>(Data::ConfigConst::PropLimit);
    Register<Data::PropRedeemVOModel>(Data::ConfigConst::PropRedeem);
    Register<Data::RandomChest1VOModel>(Data::ConfigConst::RandomChest1);
    Register<Data::RandomChest2VOModel>(Data::ConfigConst::RandomChest2);
    Register<Data::RedeemVOModel>(Data::ConfigConst::Redeem);
    Register<Data::RewardScoresVOModel>(Data::ConfigConst::RewardScores);
    Register<Data::RewardsMaxVOModel>(Data::ConfigConst::RewardsMax);
    Register<Data::ShareConfigVOModel>(Data::ConfigConst::ShareConfig);
    Register<Data::SpecialOfferBoxVOModel>(Data::ConfigConst::SpecialOfferBox);
    Register<Data::SpinVOModel>(Data::ConfigConst::Spin);
    Register<Data::SuperNew1VOModel>(Data::ConfigConst::SuperNew1);
    Register<Data::SuperNew2VOModel>(Data::ConfigConst::SuperNew2);
    Register<Data::SuperReward1VOModel>(Data::ConfigConst::SuperReward1);
    Register<Data::SuperReward2VOModel>(Data::ConfigConst::SuperReward2);
    Register<Data::TargetScoresVOModel>(Data::ConfigConst::TargetScores);
    Register<Data::TaskVOModel>(Data::ConfigConst::Task);
}

}  // namespace ProjectApp
