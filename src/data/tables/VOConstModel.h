#pragma once

#include "data/config/BaseVOModel.h"

namespace ProjectApp::Data {

// A table of named constants: once loaded, it fills its constants class.
template <class M, class V, class Static>
class VOConstModel : public QuorelCore::Data::BaseVOModel<M, V> {
  protected:
    void InitVOStaticField() override { Static::InitStaticField(*this); }
};

}  // namespace ProjectApp::Data
