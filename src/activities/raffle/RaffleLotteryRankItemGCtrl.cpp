/*
 * Fills one row of the winners list from a boxed HistoryInfo. SetData unpacks the payload into
 * info and redraws at once, and the redraw passes the picture address and the country code through
 * two filters before they reach a loader. OnBind copies the widget pointers from the bound
 * component, so the texts and the flag appear only if it ran before the data is set.
 */
#include "activities/raffle/RaffleLotteryRankItemGCtrl.h"

#include <algorithm>
#include <cctype>

#include "core/time/DateTimeMgr.h"
#include "native/common/CommonGlobal.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void RaffleLotteryRankItemGCtrl::SetData(const QuorelCore::Payload& data) {
    mData = data;
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // payload empties info and the row keeps the texts it had.
    const auto* winner = std::any_cast<Protocol::HistoryInfo>(&data);
    info = winner != nullptr ? std::optional<Protocol::HistoryInfo>(*winner) : std::nullopt;
    OnFreshView();
}

void RaffleLotteryRankItemGCtrl::OnFreshView() {
    if (!info) {
        return;
    }
    if (text_days != nullptr) {
        text_days->SetText(
            QuorelCore::DateTimeMgr::GetIntervalDateSimpleString(info->revealed_time));
    }
    if (text_playerName != nullptr) {
        text_playerName->SetText(info->name.value_or(""));
    }
    if (text_lottey != nullptr) {
        text_lottey->SetText("$" + std::to_string(info->price));
    }
    if (text_ticket != nullptr) {
        text_ticket->SetText(std::to_string(info->ticket));
    }
    CommonGlobal::Instance()->GetPlayerHead(gld_head, SafeIcon(*info));
    if (gld_country != nullptr) {
        gld_country->SetUrl(QuorelCore::CommonLoadMgr::GetFlag(SafeCountry(*info)));
    }
}

std::string RaffleLotteryRankItemGCtrl::SafeIcon(const Protocol::HistoryInfo& winner) {
    const std::string icon = winner.icon.value_or("");
    // The prefix is 8 characters long, so the size test turns away an address with nothing after
    // it.
    return icon.rfind("https://", 0) == 0 && icon.size() > 8 ? icon : std::string();
}

std::string RaffleLotteryRankItemGCtrl::SafeCountry(const Protocol::HistoryInfo& winner) {
    const std::string country = winner.country.value_or("");
    // One to three letters pass: "US" comes back unchanged, while "U1" and "ABCD" become empty.
    const bool plain = !country.empty() && country.size() <= 3 &&
                       std::all_of(country.begin(), country.end(), [](char c) {
                           // The cast is needed because isalpha is undefined for negative char
                           // values.
                           return std::isalpha(static_cast<unsigned char>(c)) != 0;
                       });
    return plain ? country : std::string();
}

void RaffleLotteryRankItemGCtrlRealize::OnBind() {
    if (ui == nullptr) {
        return;
    }
    text_days = ui->text_days;
    text_playerName = ui->text_playerName;
    text_lottey = ui->text_lottey;
    text_ticket = ui->text_ticket;
    gld_head = ui->gld_head;
    gld_country = ui->gld_country;
}

}  // namespace ProjectApp
