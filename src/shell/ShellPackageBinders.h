#pragma once

// The binders of these screen packages. Each BindAll is to register the package's component
// classes with the screen toolkit's object factory under their item addresses; the component
// classes come with the screens that use them, so none registers anything yet.

namespace UI::CS612_amazon_sns {

struct CS612_amazon_snsBinder {
    static void BindAll() {}
};

}  // namespace UI::CS612_amazon_sns

namespace UI::A000_common {

struct A000_commonBinder {
    static void BindAll() {}
};

}  // namespace UI::A000_common

namespace UI::A001_commonModule {

struct A001_commonModuleBinder {
    static void BindAll() {}
};

}  // namespace UI::A001_commonModule

namespace UI::C505_tips {

struct C505_tipsBinder {
    static void BindAll() {}
};

}  // namespace UI::C505_tips

namespace UI::CS603_gameWindows {

struct CS603_gameWindowsBinder {
    static void BindAll() {}
};

}  // namespace UI::CS603_gameWindows

namespace UI::CS608_loading {

struct CS608_loadingBinder {
    static void BindAll() {}
};

}  // namespace UI::CS608_loading

namespace UI::font_wordart {

struct font_wordartBinder {
    static void BindAll() {}
};

}  // namespace UI::font_wordart

namespace UI::MM101_basicInfo {

struct MM101_basicInfoBinder {
    static void BindAll() {}
};

}  // namespace UI::MM101_basicInfo

namespace UI::MM201_consumeCoinAni {

struct MM201_consumeCoinAniBinder {
    static void BindAll() {}
};

}  // namespace UI::MM201_consumeCoinAni

namespace UI::MM203_congratulation {

struct MM203_congratulationBinder {
    static void BindAll() {}
};

}  // namespace UI::MM203_congratulation

namespace UI::MM303_rateUs {

struct MM303_rateUsBinder {
    static void BindAll() {}
};

}  // namespace UI::MM303_rateUs

namespace UI::MM304_commonWindow {

struct MM304_commonWindowBinder {
    static void BindAll() {}
};

}  // namespace UI::MM304_commonWindow

namespace UI::MM307_contactUs {

struct MM307_contactUsBinder {
    static void BindAll() {}
};

}  // namespace UI::MM307_contactUs

namespace UI::MM307_FlightReward {

struct MM307_FlightRewardBinder {
    static void BindAll() {}
};

}  // namespace UI::MM307_FlightReward

namespace UI::MM503_profile {

struct MM503_profileBinder {
    static void BindAll() {}
};

}  // namespace UI::MM503_profile

namespace UI::MM507_commonMask {

struct MM507_commonMaskBinder {
    static void BindAll() {}
};

}  // namespace UI::MM507_commonMask

namespace UI::MM508_main {

struct MM508_mainBinder {
    static void BindAll() {}
};

}  // namespace UI::MM508_main
