/*
 * Holds the English source texts as named constants and gathers them in one array that a check can
 * walk. A name keeps the letters, digits and case of its text, turns each run of spaces and
 * punctuation between words into one underscore, and drops colour markup and closing punctuation.
 * A placeholder {0} becomes P0 and {1} becomes P1, and a long name is cut at 60 characters.
 * Different texts can thus look alike by name, so compare the values. A new text needs both a
 * constant and an entry in the array.
 */
#pragma once

#include <array>
#include <string_view>

namespace ProjectApp::Data {

// The keys of the exported Language table: each user text's English source
// text, under a name formed from it. Nothing reads them but the checks of the
// authored content.
struct LanguageVOSKey {
    // The value is itself the lookup key, so wording, spelling, case and punctuation have to agree
    // with the table's row. Correcting the English here alone would make it a different key.
    static constexpr std::string_view No_Enough_Diamonds = "No Enough Diamonds!";
    static constexpr std::string_view No_Enough_Moneys = "No Enough Moneys!";
    // A separate key from "No Enough Diamonds!" above; the two differ in wording, case and the
    // closing mark.
    static constexpr std::string_view NOT_ENOUGH_DIAMONDS = "NOT ENOUGH DIAMONDS";
    static constexpr std::string_view DAY = "DAY";
    static constexpr std::string_view COLLECT = "COLLECT";
    static constexpr std::string_view TIPS = "TIPS";
    static constexpr std::string_view YES = "YES";
    static constexpr std::string_view NO = "NO";
    static constexpr std::string_view OK = "OK";
    static constexpr std::string_view CANCEL = "CANCEL";
    static constexpr std::string_view DOUBLE_COLLECT = "DOUBLE COLLECT";
    // The comma and the space after it become a single underscore, and the exclamation mark leaves
    // no trace in the name.
    static constexpr std::string_view NO_THANKS = "NO, THANKS!";
    static constexpr std::string_view GET = "GET";
    // The space after the apostrophe and the line break are both part of the key. "Rp{0}" shows up
    // in the name as RpP0.
    static constexpr std::string_view You_haven_t_redeemed_RpP0_Play_more_and_earn_more_coins =
        "You haven' t redeemed Rp{0}.\nPlay more and earn more coins!";
    static constexpr std::string_view RESTART = "RESTART";
    static constexpr std::string_view Are_you_sure_to_start_over_again =
        "Are you sure to start over again?";
    static constexpr std::string_view Exit_to_lobby = "Exit to lobby";
    static constexpr std::string_view Are_you_really_want_to_leave =
        "Are you really want to leave?";
    static constexpr std::string_view Do_you_want_to_continue = "Do you want to continue?";
    // The name stops at 60 characters, in the middle of "transferred", while the value runs on.
    // Adjacent literals are joined with nothing between them, so the space after "after" at the
    // end of the first piece is what separates it from "expiration".
    static constexpr std::string_view All_the_MONEY_you_get_in_the_next_P0_days_will_be_transferre =
        "All the MONEY you get in the next {0} days will be transferred to your Dana account after "
        "expiration. Take the chance!";
    static constexpr std::string_view Bind_account = "Bind account";
    // The colour markup belongs to the key although the name omits it. Changing only the colour
    // would already give a different key.
    static constexpr std::string_view Watch_P0_video_ads_then_active_this_order_immediately =
        "Watch [color=#FF0000]{0}[/color] video ads then active this order immediately.";
    static constexpr std::string_view remaining_time_P0 = "remaining time: {0}";
    static constexpr std::string_view Not_enough_videos = "Not enough videos!";
    static constexpr std::string_view We_ll_have_to_wait_some_time =
        "We'll have to wait some time!";
    // The spaces just inside the opening and closing colour tags count as part of the key.
    static constexpr std::string_view Missing_E_mail_information_means_you_would_giving_up_all_the =
        "[color=#FF0000] Missing E-mail information means you would giving up all the Paypal cards "
        "rewards in this special event, are you sure? [/color]";
    static constexpr std::string_view PHONE_IS_BLANK = "PHONE IS BLANK";
    static constexpr std::string_view PHONE_NOT_RIGHT = "PHONE NOT RIGHT";
    static constexpr std::string_view PHONE_NOT_EQUAL = "PHONE NOT EQUAL";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Target = "Target";
    // Differs from Reach_Level further down, which is the bare label without a number or markup.
    static constexpr std::string_view Reach_Level_P0 = "Reach Level [color=#FFFF00]{0}[/color]";
    static constexpr std::string_view The_current_task_is_not_complete =
        "The current task is not complete!";
    static constexpr std::string_view The_current_quest_reward_has_been_received =
        "The current quest reward has been received!";
    // Two placeholders sit inside one colour tag: with 5 and "red" filled in, the text reads
    // "destroy 5 red blocks". A translation has to keep both {0} and {1} to show both values.
    static constexpr std::string_view destroy_P0_P1_blocks =
        "destroy [color=#FFFF00]{0} {1}[/color] blocks";
    static constexpr std::string_view need_get_P0_score_today =
        "need get [color=#FFFF00]{0}[/color] score today";
    // Here each placeholder has its own colour tag, so the word "count" between them stays
    // uncoloured.
    static constexpr std::string_view need_Elimination_P0_count_P1_combos =
        "need Elimination [color=#FFFF00]{0}[/color] count [color=#FFFF00]{1}[/color] combos";
    static constexpr std::string_view Choose_a_block_to_destroy = "Choose a block to destroy";
    static constexpr std::string_view Choose_a_block_to_change_color =
        "Choose a block to change color";
    static constexpr std::string_view Transposition_all_the_exist_blocks =
        "Transposition all the exist blocks";
    // The 5 is fixed text and not a placeholder, so another number of blocks would need another
    // key and row.
    static constexpr std::string_view Randomly_destroy_5_blocks = "Randomly destroy 5 blocks";
    static constexpr std::string_view combos = "combos";
    // Distinct from USE below, because both C++ names and string comparison are case-sensitive.
    static constexpr std::string_view Use = "Use";
    static constexpr std::string_view Try_Again = "Try Again!";
    static constexpr std::string_view You_Can_get_RpP0 = "You Can get [color=#FF0000]Rp{0}[/color]";
    static constexpr std::string_view Processing = "Processing";
    static constexpr std::string_view Pending = "Pending";
    static constexpr std::string_view Sending = "Sending";
    static constexpr std::string_view Failure = "Failure";
    static constexpr std::string_view The_order_failed_because_of_some_reasons =
        "The order failed because of some reasons.";
    // There is no space after the full stop in "Account.Please", and the key depends on that. The
    // space ending the first literal keeps "get" and "them." apart.
    static constexpr std::string_view Your_Money_has_transferred_to_your_Dana_Account_Please_Check =
        "Your Money has transferred to your Dana Account.Please Check In your Dana Account to get "
        "them.";
    static constexpr std::string_view Mission_completed_Please_wait_for_the_countdown =
        "Mission completed! Please wait for the countdown.";
    // Two spaces stand before the colour tag, yet the name shows one underscore. Copy the value
    // rather than rebuilding it from the name.
    static constexpr std::string_view You_Must_Watch_P0_videos_to_activate_order =
        "You Must Watch  [color=#FFFC00]{0}[/color] videos to activate order";
    static constexpr std::string_view Not_watching_enough_videos = "Not watching enough videos!";
    static constexpr std::string_view USE = "USE";
    static constexpr std::string_view SUCCESS = "SUCCESS";
    // The 60-character cut falls after "gift card", so the delivery time of "3~7 Days!" appears
    // only in the value.
    static constexpr std::string_view Congratulations_You_have_successfully_redeemed_The_gift_card =
        "Congratulations! You have successfully redeemed! The gift card will reach your account in "
        "3~7 Days!";
    static constexpr std::string_view BIG_SUPRISE = "BIG SUPRISE";
    // The 4 is fixed text, while the amount after "Rp" is filled in through {0}.
    static constexpr std::string_view Open_4_boxes_to_claim_RpP0_for_free =
        "Open 4 boxes to claim [color=#F1900A]Rp{0}[/color] for free!";
    static constexpr std::string_view You_also_need_to_collect_P0_treasure_chests =
        "You also need to collect {0} treasure chests";
    static constexpr std::string_view Reach_Level = "Reach Level";
    static constexpr std::string_view TODAY = "TODAY";
    static constexpr std::string_view TOMORROW = "TOMORROW";
    // The three dots are part of the key here and in the next two texts, though their names do not
    // show them.
    static constexpr std::string_view Choose_a_block_to_pop = "Choose a block to pop...";
    static constexpr std::string_view Choose_a_color_you_want = "Choose a color you want...";
    static constexpr std::string_view Destroy_5_blocks = "Destroy 5 blocks...";
    static constexpr std::string_view Hammer = "Hammer";
    static constexpr std::string_view Brush = "Brush";
    static constexpr std::string_view Meteor = "Meteor";
    static constexpr std::string_view Condition_not_met = "Condition not met!";
    static constexpr std::string_view IPhone_out_of_stock = "IPhone out of stock!";
    // A different key from Failure above, and its three dots belong to it.
    static constexpr std::string_view Failed = "Failed...";
    static constexpr std::string_view Get_P0_coins_by_invitation = "Get {0} coins by invitation";
    static constexpr std::string_view For_failure = "For failure";
    static constexpr std::string_view Interstitial_fail_to_load = "Interstitial fail to load";
    static constexpr std::string_view No_more_times_Today = "No more times Today!";
    static constexpr std::string_view Not_enough_money_to_cash_out =
        "Not enough money to cash out!";
    static constexpr std::string_view Please_come_tomorrow = "Please come tomorrow!";
    static constexpr std::string_view The_number_is_not_enough = "The number is not enough!";
    // The comma followed by a capital P is part of the key. A similar text further down starts
    // with "Watch video loading" and has a row of its own.
    static constexpr std::string_view Video_is_loading_Please_try_again =
        "Video is loading, Please try again.";
    static constexpr std::string_view Redeem = "Redeem";
    static constexpr std::string_view Shop = "Shop";
    static constexpr std::string_view Watch_video_loading_Please_try_again =
        "Watch video loading, Please try again.";

    // Stands after the constants because its initializer can use only members declared before it.
    // The size is written out: an 84th name without raising it fails to compile, but raising it
    // without adding a name compiles and leaves an empty view at the end, which a check walking
    // the array would meet as a key. A constant left out of this list also compiles and is simply
    // not visited. The names follow the order of the declarations, which makes a gap easier to
    // spot.
    static constexpr std::array<std::string_view, 83> All{
        No_Enough_Diamonds,
        No_Enough_Moneys,
        NOT_ENOUGH_DIAMONDS,
        DAY,
        COLLECT,
        TIPS,
        YES,
        NO,
        OK,
        CANCEL,
        DOUBLE_COLLECT,
        NO_THANKS,
        GET,
        You_haven_t_redeemed_RpP0_Play_more_and_earn_more_coins,
        RESTART,
        Are_you_sure_to_start_over_again,
        Exit_to_lobby,
        Are_you_really_want_to_leave,
        Do_you_want_to_continue,
        All_the_MONEY_you_get_in_the_next_P0_days_will_be_transferre,
        Bind_account,
        Watch_P0_video_ads_then_active_this_order_immediately,
        remaining_time_P0,
        Not_enough_videos,
        We_ll_have_to_wait_some_time,
        Missing_E_mail_information_means_you_would_giving_up_all_the,
        PHONE_IS_BLANK,
        PHONE_NOT_RIGHT,
        PHONE_NOT_EQUAL,
        Level,
        Target,
        Reach_Level_P0,
        The_current_task_is_not_complete,
        The_current_quest_reward_has_been_received,
        destroy_P0_P1_blocks,
        need_get_P0_score_today,
        need_Elimination_P0_count_P1_combos,
        Choose_a_block_to_destroy,
        Choose_a_block_to_change_color,
        Transposition_all_the_exist_blocks,
        Randomly_destroy_5_blocks,
        combos,
        Use,
        Try_Again,
        You_Can_get_RpP0,
        Processing,
        Pending,
        Sending,
        Failure,
        The_order_failed_because_of_some_reasons,
        Your_Money_has_transferred_to_your_Dana_Account_Please_Check,
        Mission_completed_Please_wait_for_the_countdown,
        You_Must_Watch_P0_videos_to_activate_order,
        Not_watching_enough_videos,
        USE,
        SUCCESS,
        Congratulations_You_have_successfully_redeemed_The_gift_card,
        BIG_SUPRISE,
        Open_4_boxes_to_claim_RpP0_for_free,
        You_also_need_to_collect_P0_treasure_chests,
        Reach_Level,
        TODAY,
        TOMORROW,
        Choose_a_block_to_pop,
        Choose_a_color_you_want,
        Destroy_5_blocks,
        Hammer,
        Brush,
        Meteor,
        Condition_not_met,
        IPhone_out_of_stock,
        Failed,
        Get_P0_coins_by_invitation,
        For_failure,
        Interstitial_fail_to_load,
        No_more_times_Today,
        Not_enough_money_to_cash_out,
        Please_come_tomorrow,
        The_number_is_not_enough,
        Video_is_loading_Please_try_again,
        Redeem,
        Shop,
        Watch_video_loading_Please_try_again};
};

}  // namespace ProjectApp::Data
