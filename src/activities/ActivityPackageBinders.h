#pragma once

// The binders of these screen packages. Each BindAll is to register the package's component
// classes with the screen toolkit's object factory under their item addresses; the component
// classes come with the screens that use them, so none registers anything yet.

namespace UI::C502_wakeUp {

struct C502_wakeUpBinder {
    static void BindAll() {}
};

}  // namespace UI::C502_wakeUp

namespace UI::C504_raffle {

struct C504_raffleBinder {
    static void BindAll() {}
};

}  // namespace UI::C504_raffle

namespace UI::CS601_taskAchievements {

struct CS601_taskAchievementsBinder {
    static void BindAll() {}
};

}  // namespace UI::CS601_taskAchievements

namespace UI::CS606_sprintActivity {

struct CS606_sprintActivityBinder {
    static void BindAll() {}
};

}  // namespace UI::CS606_sprintActivity

namespace UI::CS607_broadcast {

struct CS607_broadcastBinder {
    static void BindAll() {}
};

}  // namespace UI::CS607_broadcast

namespace UI::MM202_rewardAni {

struct MM202_rewardAniBinder {
    static void BindAll() {}
};

}  // namespace UI::MM202_rewardAni

namespace UI::MM302_dailySignIn {

struct MM302_dailySignInBinder {
    static void BindAll() {}
};

}  // namespace UI::MM302_dailySignIn

namespace UI::MM306_dailyTask {

struct MM306_dailyTaskBinder {
    static void BindAll() {}
};

}  // namespace UI::MM306_dailyTask

namespace UI::MM501_invite {

struct MM501_inviteBinder {
    static void BindAll() {}
};

}  // namespace UI::MM501_invite

namespace UI::MM504_spin {

struct MM504_spinBinder {
    static void BindAll() {}
};

}  // namespace UI::MM504_spin

namespace UI::MM506_SpecialOffersPanel {

struct MM506_SpecialOffersPanelBinder {
    static void BindAll() {}
};

}  // namespace UI::MM506_SpecialOffersPanel

namespace UI::MM509_exitToRetain {

struct MM509_exitToRetainBinder {
    static void BindAll() {}
};

}  // namespace UI::MM509_exitToRetain

namespace UI::MM510_ChristmasActivity {

struct MM510_ChristmasActivityBinder {
    static void BindAll() {}
};

}  // namespace UI::MM510_ChristmasActivity
