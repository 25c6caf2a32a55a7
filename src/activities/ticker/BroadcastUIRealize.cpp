#include "activities/ticker/BroadcastUIRealize.h"

#include "activities/ui/CS607_broadcast/com_broad.h"
#include "activities/ui/CS607_broadcast/com_broadcast.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void BroadcastUIRealize::OnBind() {
    ui = baseUI;
    const auto* screen = dynamic_cast<UI::CS607_broadcast::com_broadcast*>(baseUI);
    UI::CS607_broadcast::com_broad* strip = screen != nullptr ? screen->com_broad : nullptr;
    if (strip == nullptr) {
        return;
    }
    // A line is seen only inside the strip, entering at its right edge and leaving at its left.
    strip->SetClipChildren(true);
    text_broadcast1 = strip->text_broadcast1;
    text_broadcast2 = strip->text_broadcast2;
    tra_broadcastOpen = strip->tra_broadcastOpen;
    tra_broadcastClose = strip->tra_broadcastClose;
    // A line is as wide as its text, so the gap to the next one follows the text's end.
    for (Toolkit::TextField* line : {text_broadcast1, text_broadcast2}) {
        if (line != nullptr) {
            line->SetAutoSize(Toolkit::AutoSize::Both);
        }
    }
}

}  // namespace ProjectApp
