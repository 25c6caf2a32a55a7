#pragma once

#include <vector>

#include "data/config/BaseVOModel.h"

namespace ProjectApp::Data {

// Two tables with the same columns whose readers use the first or the second
// by one flag (the preference configFlag, the gift switch). Readers take the
// rows in force as one list of the shared row class.
template <class Base, class M1, class M2>
class VOVariants {
  public:
    static std::vector<const Base*> Rows(bool first) {
        return first ? RowsOf(*M1::Instance()) : RowsOf(*M2::Instance());
    }

    template <class M>
    static std::vector<const Base*> RowsOf(const M& model) {
        std::vector<const Base*> rows;
        rows.reserve(model.GetVOList().size());
        for (const auto& row : model.GetVOList()) {
            rows.push_back(&row);
        }
        return rows;
    }
};

// A table of such a pair: M is the model, V its row class, Base the shared row
// class, whose static Validate(rows) holds the pair's invariants.
template <class M, class V, class Base>
class VOVariantModel : public QuorelCore::Data::BaseVOModel<M, V> {
  public:
    void Validate() const override {
        Base::Validate(VOVariants<Base, M, M>::RowsOf(static_cast<const M&>(*this)));
    }
};

}  // namespace ProjectApp::Data
