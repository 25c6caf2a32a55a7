/*
 * Draws one pack of the raffle shop and turns a tap into a purchase message or a video. SetData
 * stores the position and a copy of the pack and then redraws, while OnFreshView reads the model
 * each time, so one cell can switch between a priced pack and a video ticket. OnBuy asks the model
 * again at the tap and doesn't rely on what was drawn.
 */
#include "activities/raffle/RaffleBuyTicketItemGCtrl.h"

#include <functional>
#include <string>

#include "activities/raffle/RaffleModel.h"
#include "core/msg/CtrlMsg.h"
#include "native/ChannelMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void RaffleBuyTicketItemGCtrl::SetData(int32_t position, const Protocol::RaffleTicket& pack) {
    Index = position;
    ticket = pack;
    OnFreshView();
}

void RaffleBuyTicketItemGCtrl::InitUI() {
    GCtrl::InitUI();
    if (btn_buy != nullptr) {
        btn_buy->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this](Toolkit::EventContext&) { OnBuy(); }));
    }
}

void RaffleBuyTicketItemGCtrl::OnFreshView() {
    const bool video = model != nullptr && model->CanADBuyTickets(Index);
    if (text_ticketNumber != nullptr) {
        // A video position shows the model's free ticket count in place of the pack's own: with
        // freeTicket 1, a pack of 10 reads "×1".
        const int32_t tickets = video ? model->freeTicket : ticket.tickets;
        text_ticketNumber->SetText("×" + std::to_string(tickets));
    }
    if (text_number != nullptr && model != nullptr) {
        text_number->SetText(std::to_string(model->GetTicketPrice(Index)));
    }
    if (btn_buy != nullptr) {
        // No purchase while a draw is scheduled.
        const bool enabled = model == nullptr || !model->RevealedingStatus();
        // Both properties are written on each redraw, so a button disabled during a draw works
        // again at the first redraw after it.
        btn_buy->SetTouchable(enabled);
        btn_buy->SetGrayed(!enabled);
    }
    if (cont_video != nullptr) {
        cont_video->SetSelectedIndex(video ? 1 : 0);
    }
}

// A video position plays its video first and takes the ticket only once the video is earned.
void RaffleBuyTicketItemGCtrl::OnBuy() {
    if (model == nullptr || !model->CanADBuyTickets(Index)) {
        ctrlDispatcher->Dispatch(CtrlMsg::BuyTicketMsg, QuorelCore::Payload(Index));
        return;
    }
    // The callback holds the bus and not the cell, because the video may end after the cell is
    // gone.
    QuorelCore::CtrlDispatcher* bus = ctrlDispatcher;
    ChannelMgr::Instance()->ShowMMVideoAd(
        [bus](bool isEarned) {
            if (isEarned) {
                bus->Dispatch(CtrlMsg::GetFreeOrADTicketMsg, QuorelCore::Payload(true));
            }
        },
        std::string(VideoTag));
}

void RaffleBuyTicketItemGCtrlRealize::OnBind() {
    if (ui == nullptr) {
        return;
    }
    text_ticketNumber = ui->text_ticketNumber;
    btn_buy = ui->btn_buy;
    // The price text and the video switch are children of the button, so they stay null when it is
    // missing.
    if (ui->btn_buy != nullptr) {
        text_number = ui->btn_buy->text_number;
        cont_video = ui->btn_buy->cont_video;
    }
}

}  // namespace ProjectApp
