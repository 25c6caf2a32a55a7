/*
 * Fills one row of the cash-out history. The template's fields give the paths, Awake turns them
 * into references, and SetData writes a record into the parts that were found, so a SetData before
 * Awake would leave the row as it was.
 */
#include "money/pages/ppcard/PpCardBalanceItemTemplate.h"

#include <string>

#include "canvas/RichText.h"
#include "core/time/DateTimeMgr.h"
#include "money/tools/MmFontTools.h"
#include "net/protocol/S2C_redeem_history.h"
#include "util/text/TextFormat.h"

namespace Mm::Scripts::UI::PpCard {

std::string_view PpCardBalanceItemTemplate::getStatusStr(int32_t status) {
    // Only 2 reads "pending"; 0, 3 or -3 all fall through to "processing".
    switch (status) {
        case -2:
            return "failed";
        case -1:
            return "violation";
        case 1:
            return "succeed";
        case 2:
            return "pending";
        default:
            return "processing";
    }
}

void PpCardBalanceItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"timeText", "giftText", "statusText"});
}

void PpCardBalanceItemTemplate::Awake() {
    timeText = m_parts.Get<Canvas::Text>(*this, "timeText");
    giftText = m_parts.Get<Canvas::Text>(*this, "giftText");
    statusText = m_parts.Get<Canvas::RichText>(*this, "statusText");
}

void PpCardBalanceItemTemplate::SetData(const ProjectApp::Protocol::SpecCoinRecordData& record) {
    if (Canvas::Text* text = timeText.Get()) {
        text->text = QuorelCore::DateTimeMgr::TimestampToString(record.time);
    }
    if (Canvas::Text* text = giftText.Get()) {
        // A record without a redeem_type counts as not "AWS" and is shown as Paypal; one without a
        // currency shows the bare amount.
        const bool amazon = record.redeem_type.has_value() && *record.redeem_type == "AWS";
        text->text = record.currency.value_or("") +
                     QuorelCore::TextFormat::DoubleText(record.amount) +
                     (amazon ? " Amazon" : " Paypal");
    }
    if (Canvas::RichText* text = statusText.Get()) {
        MmFontTools::SetMmFont(*text);
        text->text = std::string(getStatusStr(record.status));
    }
}

}  // namespace Mm::Scripts::UI::PpCard
