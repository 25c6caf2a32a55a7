#include "toolkit/CharRestrict.h"

#include "toolkit/Utf8Text.h"

namespace Toolkit {

namespace {

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        out.push_back(Utf8Text::Next(utf8, pos));
    }
    return out;
}

}  // namespace

void CharRestrict::Set(std::string_view pattern) {
    pattern_ = pattern;
    ranges_.clear();
    negated_ = false;
    std::u32string cls = Decode(pattern);
    if (cls.size() >= 2 && cls.front() == U'[' && cls.back() == U']') {
        cls = cls.substr(1, cls.size() - 2);
    }
    std::size_t i = 0;
    if (!cls.empty() && cls[0] == U'^') {
        negated_ = true;
        i = 1;
    }
    auto take = [&](char32_t& c) {
        if (cls[i] == U'\\' && i + 1 < cls.size()) {
            ++i;
        }
        c = cls[i++];
    };
    while (i < cls.size()) {
        char32_t first = 0;
        take(first);
        char32_t last = first;
        if (i + 1 < cls.size() && cls[i] == U'-') {
            ++i;
            take(last);
        }
        if (last < first) {
            std::swap(first, last);
        }
        ranges_.push_back({first, last});
    }
}

bool CharRestrict::Allows(char32_t c) const {
    if (ranges_.empty()) {
        return true;
    }
    bool inClass = false;
    for (const Range& r : ranges_) {
        if (c >= r.first && c <= r.last) {
            inClass = true;
            break;
        }
    }
    return inClass != negated_;
}

}  // namespace Toolkit
