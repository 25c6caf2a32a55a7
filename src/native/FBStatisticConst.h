/*
 * Gives callers compile-time names for the texts that ChannelMgr::SendFBEvent takes, so a mistyped
 * constant fails to build where a mistyped literal would go out as a different event. The
 * EVENT_NAME_ constants serve as the event's name, and the EVENT_PARAM_ constants as keys of its
 * parameter map, apart from the two VALUE constants at the end. The texts cannot be derived from
 * the constant names by a rule, so look each one up here.
 */
#pragma once

#include <string_view>

namespace ProjectApp {

// The event and parameter names of the app-events analytics, under their published constant
// names. The game sends the activate-app, level and spent-credits events.
struct FBStatisticConst {
    static constexpr std::string_view EVENT_NAME_ACTIVATED_APP = "fb_mobile_activate_app";
    static constexpr std::string_view EVENT_NAME_DEACTIVATED_APP = "fb_mobile_deactivate_app";
    static constexpr std::string_view EVENT_NAME_SESSION_INTERRUPTIONS =
        "fb_mobile_app_interruptions";
    static constexpr std::string_view EVENT_NAME_TIME_BETWEEN_SESSIONS =
        "fb_mobile_time_between_sessions";
    static constexpr std::string_view EVENT_NAME_COMPLETED_REGISTRATION =
        "fb_mobile_complete_registration";
    // The word order differs from the constant's: VIEWED_CONTENT is "content_view", just as
    // UNLOCKED_ACHIEVEMENT is "achievement_unlocked".
    static constexpr std::string_view EVENT_NAME_VIEWED_CONTENT = "fb_mobile_content_view";
    static constexpr std::string_view EVENT_NAME_SEARCHED = "fb_mobile_search";
    static constexpr std::string_view EVENT_NAME_RATED = "fb_mobile_rate";
    static constexpr std::string_view EVENT_NAME_COMPLETED_TUTORIAL =
        "fb_mobile_tutorial_completion";
    static constexpr std::string_view EVENT_NAME_PUSH_TOKEN_OBTAINED =
        "fb_mobile_obtain_push_token";
    static constexpr std::string_view EVENT_NAME_ADDED_TO_CART = "fb_mobile_add_to_cart";
    static constexpr std::string_view EVENT_NAME_ADDED_TO_WISHLIST = "fb_mobile_add_to_wishlist";
    static constexpr std::string_view EVENT_NAME_INITIATED_CHECKOUT =
        "fb_mobile_initiated_checkout";
    static constexpr std::string_view EVENT_NAME_ADDED_PAYMENT_INFO = "fb_mobile_add_payment_info";
    static constexpr std::string_view EVENT_NAME_PURCHASED = "fb_mobile_purchase";
    // Sent by FBStatisticUtil::AchieveLevelEvent with EVENT_PARAM_LEVEL as its one parameter and
    // no value to sum.
    static constexpr std::string_view EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
    static constexpr std::string_view EVENT_NAME_UNLOCKED_ACHIEVEMENT =
        "fb_mobile_achievement_unlocked";
    // The amount travels as the value to sum, not as a parameter; the parameters say only what was
    // spent and on which content.
    static constexpr std::string_view EVENT_NAME_SPENT_CREDITS = "fb_mobile_spent_credits";
    // From here through EVENT_NAME_AD_CLICK the texts carry no "fb_mobile_" prefix, so code that
    // picks out events by that prefix would miss them.
    static constexpr std::string_view EVENT_NAME_CONTACT = "Contact";
    static constexpr std::string_view EVENT_NAME_CUSTOMIZE_PRODUCT = "CustomizeProduct";
    static constexpr std::string_view EVENT_NAME_DONATE = "Donate";
    static constexpr std::string_view EVENT_NAME_FIND_LOCATION = "FindLocation";
    static constexpr std::string_view EVENT_NAME_SCHEDULE = "Schedule";
    static constexpr std::string_view EVENT_NAME_START_TRIAL = "StartTrial";
    static constexpr std::string_view EVENT_NAME_SUBMIT_APPLICATION = "SubmitApplication";
    static constexpr std::string_view EVENT_NAME_SUBSCRIBE = "Subscribe";
    static constexpr std::string_view EVENT_NAME_AD_IMPRESSION = "AdImpression";
    static constexpr std::string_view EVENT_NAME_AD_CLICK = "AdClick";
    // The prefix is back here, and the text leaves out the constant's word "product".
    static constexpr std::string_view EVENT_NAME_PRODUCT_CATALOG_UPDATE =
        "fb_mobile_catalog_update";
    static constexpr std::string_view EVENT_PARAM_CURRENCY = "fb_currency";
    static constexpr std::string_view EVENT_PARAM_REGISTRATION_METHOD = "fb_registration_method";
    // Filled from FBMoneyTypeName in the spent-credits event, so its value there is "Coin" or
    // "Credit".
    static constexpr std::string_view EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
    static constexpr std::string_view EVENT_PARAM_CONTENT = "fb_content";
    static constexpr std::string_view EVENT_PARAM_CONTENT_ID = "fb_content_id";
    static constexpr std::string_view EVENT_PARAM_SEARCH_STRING = "fb_search_string";
    static constexpr std::string_view EVENT_PARAM_SUCCESS = "fb_success";
    static constexpr std::string_view EVENT_PARAM_MAX_RATING_VALUE = "fb_max_rating_value";
    static constexpr std::string_view EVENT_PARAM_PAYMENT_INFO_AVAILABLE =
        "fb_payment_info_available";
    static constexpr std::string_view EVENT_PARAM_NUM_ITEMS = "fb_num_items";
    static constexpr std::string_view EVENT_PARAM_LEVEL = "fb_level";
    static constexpr std::string_view EVENT_PARAM_DESCRIPTION = "fb_description";
    // Uses the longer "fb_mobile_" prefix, unlike the "fb_" keys around it.
    static constexpr std::string_view EVENT_PARAM_SOURCE_APPLICATION = "fb_mobile_launch_source";
    static constexpr std::string_view EVENT_PARAM_ORDER_ID = "fb_order_id";
    static constexpr std::string_view EVENT_PARAM_AD_TYPE = "ad_type";
    // These two are parameter values, not keys, and they are text: "1" is neither the number 1 nor
    // true.
    static constexpr std::string_view EVENT_PARAM_VALUE_YES = "1";
    static constexpr std::string_view EVENT_PARAM_VALUE_NO = "0";
};

}  // namespace ProjectApp
