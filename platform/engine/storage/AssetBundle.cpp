/*
 * Turns bundle bytes into a list of named entries and back, and looks entries up by name. Both
 * file loads go through Open, which reads the whole rest of the file and hands it to
 * LoadFromMemory; that builds a bundle only when Parse accepts every byte. Names are lower-cased
 * on writing, parsing and lookup, so plain comparison is enough everywhere. Lookups scan the
 * entries in file order.
 */
#include "engine/storage/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/app/LogConsole.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/ThreadPool.h"

namespace Engine {

namespace {

constexpr std::string_view Magic = "BXAB";
constexpr std::uint8_t FormatVersion = 1;

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names pass through
// unharmed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// A dot counts only after the last slash: "ui/icon.png" gives "ui/icon", while "ui.v2/icon" stays
// whole because its dot belongs to a folder.
std::string_view WithoutExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return name;
    }
    return name.substr(0, dot);
}

// Lowest byte first, the order Reader::Integer expects: 300 in 2 bytes is 0x2c, 0x01.
void PutInteger(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// Reads the bytes front to back; every read past the end fails.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::uint64_t> Integer(int bytes) {
        // at_ never passes the size, so this subtraction cannot wrap, whereas at_ + bytes could
        // overflow for a huge count. A failed read leaves at_ where it was.
        if (bytes_.size() - at_ < static_cast<std::size_t>(bytes)) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            // The step through unsigned char stops a byte above 0x7f from being sign-extended over
            // the higher bits.
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + i]))
                     << (8 * i);
        }
        at_ += static_cast<std::size_t>(bytes);
        return value;
    }
    std::optional<std::string_view> Bytes(std::uint64_t count) {
        if (bytes_.size() - at_ < count) {
            return std::nullopt;
        }
        std::string_view piece = bytes_.substr(at_, count);
        at_ += count;
        return piece;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<AssetBundle::Entry>> AssetBundle::Parse(std::string_view bytes) {
    Reader reader(bytes);
    std::optional<std::string_view> magic = reader.Bytes(Magic.size());
    std::optional<std::uint64_t> version = reader.Integer(1);
    std::optional<std::uint64_t> count = reader.Integer(4);
    // The count is checked before the loop, so a damaged header cannot ask for billions of rounds.
    if (!magic || *magic != Magic || version != FormatVersion || !count || *count > MaxEntries) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::set<std::string> names;
    for (std::uint64_t i = 0; i < *count; ++i) {
        // Each read depends on the one before it, so the first failure empties all that follow and
        // testing `data` alone covers the four reads. `name` is then known to hold a value.
        std::optional<std::uint64_t> nameLength = reader.Integer(2);
        std::optional<std::string_view> name =
            nameLength ? reader.Bytes(*nameLength) : std::nullopt;
        std::optional<std::uint64_t> dataLength = name ? reader.Integer(4) : std::nullopt;
        std::optional<std::string_view> data =
            dataLength ? reader.Bytes(*dataLength) : std::nullopt;
        // Uniqueness is judged on the lower-case name: "A.png" and "a.png" in one bundle reject
        // the whole bundle.
        if (!data || name->empty() || !names.insert(Lower(*name)).second) {
            return std::nullopt;
        }
        entries.emplace_back(Lower(*name), std::string(*data));
    }
    // Bytes left over mean the entry count and the content disagree, so they are refused too.
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return entries;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
    std::optional<std::vector<Entry>> entries = Parse(bytes);
    if (!entries) {
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->entries_ = std::move(*entries);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file,
                                               std::uint64_t offset) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Comparing size with offset first keeps the unsigned subtraction from wrapping. An offset
    // equal to the size passes here and fails in Parse, which finds no header.
    if (error || size < offset || size - offset > MaxFileBytes) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(static_cast<std::size_t>(size - offset), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        return nullptr;
    }
    // Counts files read in full, even if parsing then refuses them. The counter is atomic because
    // Open also runs on pool workers.
    openedFiles_.fetch_add(1);
    return LoadFromMemory(bytes);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file,
                                                       std::uint64_t offset) {
    return Open(file, offset);
}

void AssetBundle::LoadFromFileAsync(std::filesystem::path file, std::uint64_t offset,
                                    OpenCallback callback) {
    ThreadPool::QueueWork([file = std::move(file), offset, callback = std::move(callback)] {
        std::shared_ptr<AssetBundle> bundle = Open(file, offset);
        // The bundle is complete before it is posted, so the worker and the main thread do not
        // work on it at the same time. A failed load still calls back, with null.
        MainThreadQueue::Post([bundle, callback] {
            if (callback) {
                callback(bundle);
            }
        });
    });
}

std::string AssetBundle::Write(const std::vector<Entry>& entries) {
    std::string out(Magic);
    PutInteger(out, FormatVersion, 1);
    PutInteger(out, entries.size(), 4);
    for (const auto& [name, data] : entries) {
        PutInteger(out, name.size(), 2);
        out += Lower(name);
        PutInteger(out, data.size(), 4);
        out += data;
    }
    return out;
}

std::string AssetBundle::FindEntryName(std::string_view assetName) const {
    const std::string wanted = Lower(assetName);
    for (const auto& [name, data] : entries_) {
        if (name == wanted) {
            return name;
        }
    }
    // Runs only after the whole list had no exact match, so an entry "icon" wins over an earlier
    // "icon.png". Between "icon.png" and "icon.json" the first listed wins.
    for (const auto& [name, data] : entries_) {
        if (WithoutExtension(name) == wanted) {
            return name;
        }
    }
    return {};
}

// The pointer leads into entries_ and is dangling after Unload or once the bundle is destroyed. An
// empty name means no match, as Parse admits no empty names.
const std::string* AssetBundle::FindEntry(std::string_view assetName) const {
    const std::string name = FindEntryName(assetName);
    for (const Entry& entry : entries_) {
        if (!name.empty() && entry.first == name) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
        names.push_back(entry.first);
    }
    return names;
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    entries_.clear();
    // clear() destroys the entries but keeps the vector's own storage; this asks for that back as
    // well.
    entries_.shrink_to_fit();
    unloaded_ = true;
}

}  // namespace Engine
