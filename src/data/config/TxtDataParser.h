#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace QuorelCore {

// A file of key=value lines: every line trimmed, in file order, and a map
// from each line's text before its first "=" to the texts after it.
class TxtDataParser {
  public:
    using Values = std::vector<std::string>;

    // Reads the file; failures are logged and raised as Read's are.
    explicit TxtDataParser(const std::filesystem::path& path);

    // Reads the file as UTF-8. A missing file (std::filesystem::filesystem_error)
    // or a repeated key (std::runtime_error) is logged as an error and raised;
    // the lines read before it stay.
    void Read(const std::filesystem::path& path);

    // The key's values, or null.
    const Values* GetValue(std::string_view key) const;

    // The lines in file order, as they stand after trimming.
    const std::vector<std::string>& LineList() const { return lineList; }
    auto begin() const { return lineList.begin(); }
    auto end() const { return lineList.end(); }

    // Clears the lines and the map; nothing can be read after it.
    void Dispose();

  private:
    void AddLine(std::string_view line);

    std::vector<std::string> lineList;
    std::unordered_map<std::string, Values> keyDic;
    bool disposed = false;
};

}  // namespace QuorelCore
