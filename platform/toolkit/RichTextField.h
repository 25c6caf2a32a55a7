#pragma once

#include "toolkit/TextField.h"

namespace Toolkit {

// A text field that reads rich-text markup by default.
class RichTextField : public TextField {
  public:
    RichTextField() { SetUbbEnabled(true); }
};

}  // namespace Toolkit
