#include "data/config/TxtDataParser.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "util/codec/EncodeConst.h"
#include "util/log/LogUtil.h"
#include "util/text/Utf16.h"

namespace QuorelCore {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw fs::filesystem_error("Could not find file", path,
                                   std::error_code(errno, std::generic_category()));
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

// The next line up to "\n", "\r\n" or "\r", as a text reader splits them;
// false at the end of the text.
bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line) {
    if (pos >= text.size()) {
        return false;
    }
    std::size_t end = text.find_first_of("\r\n", pos);
    line = text.substr(pos, end - pos);
    if (end == std::string_view::npos) {
        pos = text.size();
    } else {
        pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return true;
}

}  // namespace

TxtDataParser::TxtDataParser(const fs::path& path) {
    Read(path);
}

void TxtDataParser::Read(const fs::path& path) {
    try {
        if (disposed) {
            throw std::logic_error("TxtDataParser read after Dispose");
        }
        std::string text = EncodeConst::UTF8.GetString(ReadAll(path));
        std::string_view rest(text);
        if (rest.starts_with(kByteOrderMark)) {
            rest.remove_prefix(kByteOrderMark.size());
        }
        std::size_t pos = 0;
        std::string_view line;
        while (NextLine(rest, pos, line)) {
            AddLine(Utf16::Trim(line));
        }
    } catch (const std::exception& e) {
        LogUtil::LogError(e.what());
        throw;
    }
}

void TxtDataParser::AddLine(std::string_view line) {
    lineList.emplace_back(line);
    std::size_t equals = line.find('=');
    std::string key(line.substr(0, equals));
    Values values;
    while (equals != std::string_view::npos) {
        std::size_t next = line.find('=', equals + 1);
        values.emplace_back(line.substr(equals + 1, next - equals - 1));
        equals = next;
    }
    if (!keyDic.try_emplace(key, std::move(values)).second) {
        throw std::runtime_error("An item with the same key has already been added. Key: " + key);
    }
}

const TxtDataParser::Values* TxtDataParser::GetValue(std::string_view key) const {
    auto found = keyDic.find(std::string(key));
    return found == keyDic.end() ? nullptr : &found->second;
}

void TxtDataParser::Dispose() {
    lineList.clear();
    keyDic.clear();
    disposed = true;
}

}  // namespace QuorelCore
