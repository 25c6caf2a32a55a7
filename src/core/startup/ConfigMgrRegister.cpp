/*
 * Hands ConfigMgr one model object for each design table, paired with the table's name.
 * AutoRegisterConfig is a flat list of calls to Register, which fetches the model through its
 * accessor and passes it on. No table is loaded here and no state is kept in this code, so the
 * list only decides which names ConfigMgr is told about and in which order.
 */
#include "core/startup/ConfigMgrRegister.h"

#include "data/config/ConfigConst.h"
#include "data/config/ConfigMgr.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp {
namespace {

// Takes the accessor and not the model, so a model is first asked for when its own row runs. The
// accessor must return exactly IVOModel*, because a pointer to a function returning a derived
// model's pointer does not convert to this parameter type.
void Register(const char* name, QuorelCore::Data::IVOModel* (*instance)()) {
    QuorelCore::ConfigMgr::Instance()->AddConfigVOModel(name, instance());
}

}  // namespace

// A new table needs a name in ConfigConst, an accessor among the model instances and a row here.
// There is no guard against a second call, which would pass every pair to ConfigMgr again.
void ConfigMgrRegister::AutoRegisterConfig() {
    // In each row the name and the accessor share one stem, as in AppCommon and
    // AppCommonVOModelInstance. Keep them paired by eye: every accessor has the same type, so a
    // row that joins a name to another table's model still compiles.
    Register(Data::ConfigConst::AppCommon, &Data::AppCommonVOModelInstance);
    Register(Data::ConfigConst::AppLocal, &Data::AppLocalVOModelInstance);
    Register(Data::ConfigConst::CardLocal, &Data::CardLocalVOModelInstance);
    Register(Data::ConfigConst::CheckIn, &Data::CheckInVOModelInstance);
    Register(Data::ConfigConst::ChristmasSign, &Data::ChristmasSignVOModelInstance);
    // ChristmasSpinConst, ChristmasSpinData and ChristmasSpin are three separate tables, each with
    // its own model; registering one does not cover the others.
    Register(Data::ConfigConst::ChristmasSpinConst, &Data::ChristmasSpinConstVOModelInstance);
    Register(Data::ConfigConst::ChristmasSpinData, &Data::ChristmasSpinDataVOModelInstance);
    Register(Data::ConfigConst::ChristmasSpin, &Data::ChristmasSpinVOModelInstance);
    Register(Data::ConfigConst::ChristmasTask, &Data::ChristmasTaskVOModelInstance);
    // Names ending in 1 and 2 are registered side by side as tables of their own. No choice
    // between the two is made at this point.
    Register(Data::ConfigConst::CoinTask1, &Data::CoinTask1VOModelInstance);
    Register(Data::ConfigConst::CoinTask2, &Data::CoinTask2VOModelInstance);
    Register(Data::ConfigConst::EliminateScore, &Data::EliminateScoreVOModelInstance);
    // These three names differ in letter case as well as in ending: gpCard1, GpCardConst and
    // GPCard. Copy the spelling exactly, since identifiers are case-sensitive.
    Register(Data::ConfigConst::gpCard1, &Data::gpCard1VOModelInstance);
    Register(Data::ConfigConst::GpCardConst, &Data::GpCardConstVOModelInstance);
    Register(Data::ConfigConst::GPCard, &Data::GPCardVOModelInstance);
    Register(Data::ConfigConst::IAP, &Data::IAPVOModelInstance);
    Register(Data::ConfigConst::Language, &Data::LanguageVOModelInstance);
    Register(Data::ConfigConst::LevelExp, &Data::LevelExpVOModelInstance);
    Register(Data::ConfigConst::LevelGenerate, &Data::LevelGenerateVOModelInstance);
    Register(Data::ConfigConst::LongDayReward1, &Data::LongDayReward1VOModelInstance);
    Register(Data::ConfigConst::LongDayReward2, &Data::LongDayReward2VOModelInstance);
    Register(Data::ConfigConst::LongTermReward, &Data::LongTermRewardVOModelInstance);
    // The MM rows are further tables beside the similarly named ones above: MMGpCard1 and gpCard1
    // have different models.
    Register(Data::ConfigConst::MMGpCard1, &Data::MMGpCard1VOModelInstance);
    Register(Data::ConfigConst::MMGpCard2, &Data::MMGpCard2VOModelInstance);
    Register(Data::ConfigConst::MMGpCardConst, &Data::MMGpCardConstVOModelInstance);
    Register(Data::ConfigConst::MMPaypalConst, &Data::MMPaypalConstVOModelInstance);
    Register(Data::ConfigConst::MMPaypal, &Data::MMPaypalVOModelInstance);
    Register(Data::ConfigConst::MMSpinConst, &Data::MMSpinConstVOModelInstance);
    Register(Data::ConfigConst::MMSpin, &Data::MMSpinVOModelInstance);
    Register(Data::ConfigConst::ModuleControl, &Data::ModuleControlVOModelInstance);
    Register(Data::ConfigConst::NewSigns1, &Data::NewSigns1VOModelInstance);
    Register(Data::ConfigConst::NewSigns2, &Data::NewSigns2VOModelInstance);
    Register(Data::ConfigConst::OtherRewardConst, &Data::OtherRewardConstVOModelInstance);
    Register(Data::ConfigConst::PassCoin1, &Data::PassCoin1VOModelInstance);
    Register(Data::ConfigConst::PassCoin2, &Data::PassCoin2VOModelInstance);
    Register(Data::ConfigConst::PassLevelReward, &Data::PassLevelRewardVOModelInstance);
    Register(Data::ConfigConst::PassNewCoin1, &Data::PassNewCoin1VOModelInstance);
    Register(Data::ConfigConst::PassNewCoin2, &Data::PassNewCoin2VOModelInstance);
    Register(Data::ConfigConst::PpCardConst, &Data::PpCardConstVOModelInstance);
    Register(Data::ConfigConst::PpCard, &Data::PpCardVOModelInstance);
    Register(Data::ConfigConst::PropLimit, &Data::PropLimitVOModelInstance);
    Register(Data::ConfigConst::PropRedeem, &Data::PropRedeemVOModelInstance);
    Register(Data::ConfigConst::RandomChest1, &Data::RandomChest1VOModelInstance);
    Register(Data::ConfigConst::RandomChest2, &Data::RandomChest2VOModelInstance);
    Register(Data::ConfigConst::Redeem, &Data::RedeemVOModelInstance);
    Register(Data::ConfigConst::RewardScores, &Data::RewardScoresVOModelInstance);
    Register(Data::ConfigConst::RewardsMax, &Data::RewardsMaxVOModelInstance);
    Register(Data::ConfigConst::ShareConfig, &Data::ShareConfigVOModelInstance);
    Register(Data::ConfigConst::SpecialOfferBox, &Data::SpecialOfferBoxVOModelInstance);
    Register(Data::ConfigConst::Spin, &Data::SpinVOModelInstance);
    Register(Data::ConfigConst::SuperNew1, &Data::SuperNew1VOModelInstance);
    Register(Data::ConfigConst::SuperNew2, &Data::SuperNew2VOModelInstance);
    Register(Data::ConfigConst::SuperReward1, &Data::SuperReward1VOModelInstance);
    Register(Data::ConfigConst::SuperReward2, &Data::SuperReward2VOModelInstance);
    Register(Data::ConfigConst::TargetScores, &Data::TargetScoresVOModelInstance);
    Register(Data::ConfigConst::Task, &Data::TaskVOModelInstance);
}

}  // namespace ProjectApp
