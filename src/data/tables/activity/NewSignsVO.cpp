/*
 * Checks the sign-in rows that both NewSigns tables share.
 */
#include "data/tables/activity/NewSignsVO.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void NewSignsVO::Validate(const std::vector<const NewSignsVO*>& rows) {
    VOCheck::ExactRows(rows, Days);
    for (const NewSignsVO* row : rows) {
        // A reward of 0 is accepted; the row's position goes with the message to locate the fault.
        VOCheck::That(row->reward >= 0.0f, static_cast<std::size_t>(row->index),
                      NewSignsVOField::reward, "a reward must not be negative");
    }
}

}  // namespace ProjectApp::Data
