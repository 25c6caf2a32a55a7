/*
 * Fills one row of the gift balance list from a record. Awake resolves the three texts and must
 * have run before setData, which skips those that are missing.
 */
#include "money/pages/GiftBalanceItemTemplate.h"

#include "canvas/Graphic.h"
#include "core/time/DateTimeMgr.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

void GiftBalanceItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"timeText", "giftText", "statusText"});
}

void GiftBalanceItemTemplate::Awake() {
    timeText = m_parts.Get<Canvas::Text>(*this, "timeText");
    giftText = m_parts.Get<Canvas::Text>(*this, "giftText");
    statusText = m_parts.Get<Canvas::Text>(*this, "statusText");
}

// Codes without a case of their own, such as 0 or 3, read as processing.
std::string GiftBalanceItemTemplate::getStatusStr(int32_t status) {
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

void GiftBalanceItemTemplate::setData(const Protocol::GiftRecordData* record) {
    if (record == nullptr) {
        return;
    }
    if (Canvas::Text* text = timeText.Get()) {
        text->text = QuorelCore::DateTimeMgr::TimestampToString(record->time);
    }
    if (Canvas::Text* text = giftText.Get()) {
        // Currency "$", an amount shown as 25 and provider "Card" give "$25 Card". A missing
        // currency or provider counts as empty text, and the space after the amount stays.
        text->text = record->currency.value_or("") +
                     QuorelCore::TextFormat::Of("{0}", record->amount) + " " +
                     record->provider.value_or("");
    }
    if (Canvas::Text* text = statusText.Get()) {
        text->text = getStatusStr(record->status);
    }
}

}  // namespace ProjectApp
