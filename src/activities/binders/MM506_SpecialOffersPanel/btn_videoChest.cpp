/*
 * Builds the video chest button and, on construction, binds three text fields and an image from
 * the member table.
 */
#include "activities/binders/MM506_SpecialOffersPanel/btn_videoChest.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<btn_videoChest> btn_videoChest::CreateInstance() {
    return Toolkit::CreateAs<btn_videoChest>("MM506_SpecialOffersPanel", "btn_videoChest");
}

void btn_videoChest::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    video_chest = bind.ChildAt<Toolkit::TextField>(0);
    text_chestCount = bind.ChildAt<Toolkit::TextField>(1);
    text_video_time = bind.ChildAt<Toolkit::TextField>(2);
    // The requested type has to agree with the entry: position 3 is declared as ChildKind::Image,
    // the three before it as Text.
    adImg = bind.ChildAt<Toolkit::Image>(3);
}

}  // namespace UI::MM506_SpecialOffersPanel
