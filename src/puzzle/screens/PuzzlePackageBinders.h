#pragma once

// The binders of these screen packages. Each BindAll is to register the package's component
// classes with the screen toolkit's object factory under their item addresses; the component
// classes come with the screens that use them, so none registers anything yet.

namespace UI::G001_topBar {

struct G001_topBarBinder {
    static void BindAll() {}
};

}  // namespace UI::G001_topBar

namespace UI::G002_getPropWindow {

struct G002_getPropWindowBinder {
    static void BindAll() {}
};

}  // namespace UI::G002_getPropWindow

namespace UI::G003_hammerProp {

struct G003_hammerPropBinder {
    static void BindAll() {}
};

}  // namespace UI::G003_hammerProp

namespace UI::G004_brushProp {

struct G004_brushPropBinder {
    static void BindAll() {}
};

}  // namespace UI::G004_brushProp

namespace UI::G005_gameOver {

struct G005_gameOverBinder {
    static void BindAll() {}
};

}  // namespace UI::G005_gameOver

namespace UI::G006_gameSetting {

struct G006_gameSettingBinder {
    static void BindAll() {}
};

}  // namespace UI::G006_gameSetting

namespace UI::G007_help {

struct G007_helpBinder {
    static void BindAll() {}
};

}  // namespace UI::G007_help

namespace UI::G008_propPush {

struct G008_propPushBinder {
    static void BindAll() {}
};

}  // namespace UI::G008_propPush

namespace UI::G009_passReward {

struct G009_passRewardBinder {
    static void BindAll() {}
};

}  // namespace UI::G009_passReward

namespace UI::G105_passLevel {

struct G105_passLevelBinder {
    static void BindAll() {}
};

}  // namespace UI::G105_passLevel

namespace UI::G501_encourage {

struct G501_encourageBinder {
    static void BindAll() {}
};

}  // namespace UI::G501_encourage

namespace UI::G502_randomChest {

struct G502_randomChestBinder {
    static void BindAll() {}
};

}  // namespace UI::G502_randomChest

namespace UI::G503_longTermReward {

struct G503_longTermRewardBinder {
    static void BindAll() {}
};

}  // namespace UI::G503_longTermReward
