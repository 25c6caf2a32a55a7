#pragma once

namespace ProjectApp::Data {

// The task keys under which the document's life and daily counters count
// progress; each key is its own name.
struct PreferencesTaskConst {
    static constexpr const char* Score_Reach_2200_Points_N_Times =
        "Score_Reach_2200_Points_N_Times";
    static constexpr const char* Reach_Top_Score_N = "Reach_Top_Score_N";
    static constexpr const char* Win_N_Times_in_Common_Mode = "Win_N_Times_in_Common_Mode";
    static constexpr const char* Level_Reached_LV_N = "Level_Reached_LV_N";
    static constexpr const char* Get_N_Free_Magic_wands = "Get_N_Free_Magic_wands";
    static constexpr const char* play_N_Free_Lucky_Spin = "play_N_Free_Lucky_Spin";
    static constexpr const char* Special_theme_N_Times = "Special_theme_N_Times";
    static constexpr const char* Have_N_share = "Have_N_share";
    static constexpr const char* Invite_N_Friends = "Invite_N_Friends";
    static constexpr const char* Watch_N_videos = "Watch_N_videos";
    static constexpr const char* Landing_account = "Landing_account";
    static constexpr const char* Binding_phone = "Binding_phone";
};

}  // namespace ProjectApp::Data
