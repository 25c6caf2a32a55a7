#pragma once

#include <string_view>

namespace Mm::Scripts {

// The English source texts of the template pages, looked up through the language table.
struct MmLanguageKey {
    using Text = std::string_view;
    static constexpr Text Oops = "Oops";
    static constexpr Text This_gift_is_out_of_stock_today__please_come_earlier_tomorrow_ =
        "This gift is out of stock today, please come earlier tomorrow!";
    static constexpr Text Ok = "Ok";
    static constexpr Text Congratulations = "Congratulations";
    static constexpr Text
        Ordered_successfully__The_gift_will_be_delivered_to_you_in_7_15_working_days_ =
            "Ordered successfully. The gift will be delivered to you in 7-15 working days.";
    static constexpr Text Time = "Time";
    static constexpr Text Gift = "Gift";
    static constexpr Text Status = "Status";
    static constexpr Text Balance = "Balance";
    static constexpr Text Confirm_Information = "Confirm Information";
    static constexpr Text Delivered_in_72_hrs = "Delivered in 72 hrs";
    static constexpr Text Please_enter_your_email_address = "Please enter your email address";
    static constexpr Text Please_enter_again = "Please enter again";
    static constexpr Text Redeem = "Redeem";
    static constexpr Text Task = "Task";
    static constexpr Text Paypal_Card = "Paypal Card";
    static constexpr Text Get_paypal_card_rewards = "Get paypal card rewards";
    static constexpr Text Collect = "Collect";
    static constexpr Text Step = "Step";
    static constexpr Text Tips = "Tips";
    // The tips page's description, kept under its historical key.
    static constexpr Text Congratulations__you_can_redeem_now_ =
        "Tips: each bonus coin collecting action will plus 1 to the condition of STEP 3 as above "
        ":) After completing all conditions above, congratulations! it means you can CASH OUT!";
    static constexpr Text Show_Ads = "Show Ads";
    static constexpr Text processing = "processing";
    static constexpr Text succeed = "succeed";
    static constexpr Text violation = "violation";
    static constexpr Text failed = "failed";
    static constexpr Text pending = "pending";

    static constexpr Text Input_email_please = "Input email please";
    static constexpr Text Email_input_error = "Email input error";
    static constexpr Text The_input_email_are_inconsistent_twice =
        "The input email are inconsistent twice";
    static constexpr Text Failed = "Failed";
    static constexpr Text Not_enough_coins = "Not enough coins";
    static constexpr Text At_least__100_to_redeem__come_on_ = "At least $100 to redeem, come on!";
    static constexpr Text Out_of_stock__please_try_again_tomorrow_ =
        "Out of stock, please try again tomorrow.";
    static constexpr Text Update = "Update";
    static constexpr Text active_days = "Active {0} days";
    static constexpr Text Reach_levels = "Reach {0} levels";
    static constexpr Text times_effects_used = "Watch {0} Videos";
    static constexpr Text Cash_Out = "CASH OUT";
};

}  // namespace Mm::Scripts
