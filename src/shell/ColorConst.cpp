/*
 * Parses the six shared colour texts into their static fields, which hold only their initial
 * values until Init has run.
 */
#include "shell/ColorConst.h"

#include "util/scene/ColorUtil.h"

namespace ProjectApp {

void ColorConst::Init() {
    using QuorelCore::ColorUtil;
    ColorUtil::HtmlParseColor(AllWhiteStr, AllWhite);
    ColorUtil::HtmlParseColor(HalfWhiteStr, HalfWhite);
    ColorUtil::HtmlParseColor(AllBlackStr, AllBlack);
    // The red and green texts have no alpha digits, unlike the other four.
    ColorUtil::HtmlParseColor(RedStr, Red);
    ColorUtil::HtmlParseColor(GreenStr, Green);
    ColorUtil::HtmlParseColor(BlueStr, Blue);
}

}  // namespace ProjectApp
