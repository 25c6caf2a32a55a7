/*
 * Gives each design table's name as a compile-time constant, so that code registering or looking
 * up a table need not repeat the text. ConfigMgr compares names exactly, letter case included. A
 * changed value must therefore change together with the table's VOName and the member name in the
 * documents.
 */
#pragma once

namespace ProjectApp::Data {

// The names of the design tables, each equal to its table's VOName: the
// registry key in ConfigMgr and the member name in the configuration documents.
struct ConfigConst {
    // The order here has no effect on loading: ConfigMgr loads tables in the order they were
    // registered.
    static constexpr const char* AppCommon = "AppCommon";
    // "Local" in a name does not make a table local; ConfigMgr decides that by the model's
    // identify type.
    static constexpr const char* AppLocal = "AppLocal";
    static constexpr const char* CardLocal = "CardLocal";
    static constexpr const char* CheckIn = "CheckIn";
    static constexpr const char* ChristmasSign = "ChristmasSign";
    static constexpr const char* ChristmasSpinConst = "ChristmasSpinConst";
    static constexpr const char* ChristmasSpinData = "ChristmasSpinData";
    static constexpr const char* ChristmasSpin = "ChristmasSpin";
    static constexpr const char* ChristmasTask = "ChristmasTask";
    // The digit is part of the name. "CoinTask1" and "CoinTask2" are separate registry entries,
    // and a lookup of "CoinTask" matches neither.
    static constexpr const char* CoinTask1 = "CoinTask1";
    static constexpr const char* CoinTask2 = "CoinTask2";
    static constexpr const char* EliminateScore = "EliminateScore";
    // Mind the spelling of this group: "gpCard1", "GpCardConst" and "GPCard" begin with three
    // different casings, and a lookup with the wrong one gives null.
    static constexpr const char* gpCard1 = "gpCard1";
    static constexpr const char* GpCardConst = "GpCardConst";
    static constexpr const char* GPCard = "GPCard";
    static constexpr const char* IAP = "IAP";
    static constexpr const char* Language = "Language";
    static constexpr const char* LevelExp = "LevelExp";
    static constexpr const char* LevelGenerate = "LevelGenerate";
    static constexpr const char* LongDayReward1 = "LongDayReward1";
    static constexpr const char* LongDayReward2 = "LongDayReward2";
    static constexpr const char* LongTermReward = "LongTermReward";
    static constexpr const char* MMGpCard1 = "MMGpCard1";
    static constexpr const char* MMGpCard2 = "MMGpCard2";
    static constexpr const char* MMGpCardConst = "MMGpCardConst";
    // These are plain character pointers, so == between two of them compares addresses; compare
    // through std::string_view to compare the text.
    static constexpr const char* MMPaypalConst = "MMPaypalConst";
    static constexpr const char* MMPaypal = "MMPaypal";
    static constexpr const char* MMSpinConst = "MMSpinConst";
    static constexpr const char* MMSpin = "MMSpin";
    static constexpr const char* ModuleControl = "ModuleControl";
    static constexpr const char* NewSigns1 = "NewSigns1";
    static constexpr const char* NewSigns2 = "NewSigns2";
    static constexpr const char* OtherRewardConst = "OtherRewardConst";
    static constexpr const char* PassCoin1 = "PassCoin1";
    static constexpr const char* PassCoin2 = "PassCoin2";
    static constexpr const char* PassLevelReward = "PassLevelReward";
    static constexpr const char* PassNewCoin1 = "PassNewCoin1";
    static constexpr const char* PassNewCoin2 = "PassNewCoin2";
    static constexpr const char* PpCardConst = "PpCardConst";
    static constexpr const char* PpCard = "PpCard";
    static constexpr const char* PropLimit = "PropLimit";
    static constexpr const char* PropRedeem = "PropRedeem";
    static constexpr const char* RandomChest1 = "RandomChest1";
    static constexpr const char* RandomChest2 = "RandomChest2";
    static constexpr const char* Redeem = "Redeem";
    static constexpr const char* RewardScores = "RewardScores";
    static constexpr const char* RewardsMax = "RewardsMax";
    static constexpr const char* ShareConfig = "ShareConfig";
    static constexpr const char* SpecialOfferBox = "SpecialOfferBox";
    static constexpr const char* Spin = "Spin";
    static constexpr const char* SuperNew1 = "SuperNew1";
    static constexpr const char* SuperNew2 = "SuperNew2";
    static constexpr const char* SuperReward1 = "SuperReward1";
    static constexpr const char* SuperReward2 = "SuperReward2";
    static constexpr const char* TargetScores = "TargetScores";
    // A new table needs a value not used above: AddConfigVOModel keeps the first model under a
    // name and ignores a later one without a message.
    static constexpr const char* Task = "Task";
};

}  // namespace ProjectApp::Data
