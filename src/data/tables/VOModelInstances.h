/*
 * Declares one free function per design table, giving access to that table's model through the
 * common IVOModel interface. The definitions in the table sources return the model class's
 * Instance(), so a caller receives a pointer to a shared object and must not delete it. Since only
 * the interface is named here, including this header pulls in no row classes or column lists. A
 * new table needs a declaration here and a definition with exactly the same name and namespace,
 * otherwise the first use fails at link time.
 */
#pragma once

namespace QuorelCore::Data {
// A forward declaration is enough because the functions only return pointers. Code that calls
// members of the model must include the full class itself.
class IVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// The design tables' singletons as the registration table hands them to the configuration
// manager, each defined in its table's own source, so that the table names them without
// seeing the tables.
QuorelCore::Data::IVOModel* AppCommonVOModelInstance();
QuorelCore::Data::IVOModel* AppLocalVOModelInstance();
QuorelCore::Data::IVOModel* CardLocalVOModelInstance();
QuorelCore::Data::IVOModel* CheckInVOModelInstance();
QuorelCore::Data::IVOModel* ChristmasSignVOModelInstance();
// A constants table: loading it also fills ChristmasSpinConstVOStatic, so without that load its
// readers keep the built-in values, such as 60 for christmasSpinMaxCount.
QuorelCore::Data::IVOModel* ChristmasSpinConstVOModelInstance();
QuorelCore::Data::IVOModel* ChristmasSpinDataVOModelInstance();
QuorelCore::Data::IVOModel* ChristmasSpinVOModelInstance();
QuorelCore::Data::IVOModel* ChristmasTaskVOModelInstance();
// CoinTask1 and CoinTask2 share the row class BaseCoinTaskVO but are separate tables, so each
// needs its own function.
QuorelCore::Data::IVOModel* CoinTask1VOModelInstance();
QuorelCore::Data::IVOModel* CoinTask2VOModelInstance();
QuorelCore::Data::IVOModel* EliminateScoreVOModelInstance();
// The lower-case first letter is part of the name. Identifiers are case-sensitive, so the
// definition and the caller must both spell it this way.
QuorelCore::Data::IVOModel* gpCard1VOModelInstance();
QuorelCore::Data::IVOModel* GpCardConstVOModelInstance();
QuorelCore::Data::IVOModel* GPCardVOModelInstance();
QuorelCore::Data::IVOModel* IAPVOModelInstance();
QuorelCore::Data::IVOModel* LanguageVOModelInstance();
QuorelCore::Data::IVOModel* LevelExpVOModelInstance();
QuorelCore::Data::IVOModel* LevelGenerateVOModelInstance();
QuorelCore::Data::IVOModel* LongDayReward1VOModelInstance();
QuorelCore::Data::IVOModel* LongDayReward2VOModelInstance();
QuorelCore::Data::IVOModel* LongTermRewardVOModelInstance();
QuorelCore::Data::IVOModel* MMGpCard1VOModelInstance();
QuorelCore::Data::IVOModel* MMGpCard2VOModelInstance();
QuorelCore::Data::IVOModel* MMGpCardConstVOModelInstance();
QuorelCore::Data::IVOModel* MMPaypalConstVOModelInstance();
QuorelCore::Data::IVOModel* MMPaypalVOModelInstance();
QuorelCore::Data::IVOModel* MMSpinConstVOModelInstance();
QuorelCore::Data::IVOModel* MMSpinVOModelInstance();
QuorelCore::Data::IVOModel* ModuleControlVOModelInstance();
QuorelCore::Data::IVOModel* NewSigns1VOModelInstance();
QuorelCore::Data::IVOModel* NewSigns2VOModelInstance();
QuorelCore::Data::IVOModel* OtherRewardConstVOModelInstance();
QuorelCore::Data::IVOModel* PassCoin1VOModelInstance();
QuorelCore::Data::IVOModel* PassCoin2VOModelInstance();
QuorelCore::Data::IVOModel* PassLevelRewardVOModelInstance();
QuorelCore::Data::IVOModel* PassNewCoin1VOModelInstance();
QuorelCore::Data::IVOModel* PassNewCoin2VOModelInstance();
QuorelCore::Data::IVOModel* PpCardConstVOModelInstance();
QuorelCore::Data::IVOModel* PpCardVOModelInstance();
QuorelCore::Data::IVOModel* PropLimitVOModelInstance();
QuorelCore::Data::IVOModel* PropRedeemVOModelInstance();
QuorelCore::Data::IVOModel* RandomChest1VOModelInstance();
QuorelCore::Data::IVOModel* RandomChest2VOModelInstance();
QuorelCore::Data::IVOModel* RedeemVOModelInstance();
QuorelCore::Data::IVOModel* RewardScoresVOModelInstance();
QuorelCore::Data::IVOModel* RewardsMaxVOModelInstance();
QuorelCore::Data::IVOModel* ShareConfigVOModelInstance();
QuorelCore::Data::IVOModel* SpecialOfferBoxVOModelInstance();
QuorelCore::Data::IVOModel* SpinVOModelInstance();
QuorelCore::Data::IVOModel* SuperNew1VOModelInstance();
QuorelCore::Data::IVOModel* SuperNew2VOModelInstance();
QuorelCore::Data::IVOModel* SuperReward1VOModelInstance();
QuorelCore::Data::IVOModel* SuperReward2VOModelInstance();
QuorelCore::Data::IVOModel* TargetScoresVOModelInstance();
QuorelCore::Data::IVOModel* TaskVOModelInstance();

}  // namespace ProjectApp::Data
