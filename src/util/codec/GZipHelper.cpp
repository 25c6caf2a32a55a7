/*
 * Writes a folder tree into a ZIP archive and extracts archives through libzip. Packing walks the
 * tree depth first, queues entries on the open archive and produces the file only when the archive
 * is closed. Extraction goes through the entries in archive order, checks each target path against
 * the destination root and charges every written byte to one shared budget. Helpers signal failure
 * by exceptions or false, which the public methods turn into their return value.
 */
#include "util/codec/GZipHelper.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace fs = std::filesystem;

namespace {

// Discarding drops pending changes without writing, so an archive abandoned by an exception or
// early return leaves no half-made output. ZipAll closes explicitly when it wants the file.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

Archive OpenArchive(const fs::path& path, int flags) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), flags, &code);
    if (archive == nullptr) {
        throw std::runtime_error("cannot open archive " + path.string() + ": " +
                                 OpenErrorText(code));
    }
    return Archive(archive);
}

// A folder's listing, files and sub-folders apart, in the order the file system gives.
struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
};

Listing List(const fs::path& folder) {
    Listing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Both tests follow symbolic links, so a linked folder is listed as a folder. Entries that
        // are neither, such as sockets, are left out.
        if (entry.is_directory()) {
            listing.folders.push_back(entry.path());
        } else if (entry.is_regular_file()) {
            listing.files.push_back(entry.path());
        }
    }
    return listing;
}

bool IsMetaFile(const fs::path& file) {
    return file.filename().string().ends_with(".meta");
}

// libzip reads an added entry's data when the archive is closed, so it owns a
// copy (an empty one it neither takes nor frees).
zip_source_t* OwnedSource(zip_t* archive, const std::vector<char>& content) {
    if (content.empty()) {
        zip_source_t* source = zip_source_buffer(archive, nullptr, 0, 0);
        if (source == nullptr) {
            throw std::runtime_error(zip_strerror(archive));
        }
        return source;
    }
    void* data = std::malloc(content.size());
    if (data == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(data, content.data(), content.size());
    // The last argument hands the buffer to libzip, which frees it with the source. When no source
    // is made the buffer is still ours, hence the free below.
    zip_source_t* source = zip_source_buffer(archive, data, content.size(), 1);
    if (source == nullptr) {
        std::free(data);
        throw std::runtime_error(zip_strerror(archive));
    }
    return source;
}

void AddFileEntry(zip_t* archive, const std::string& name, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::vector<char> content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    in.close();
    zip_source_t* source = OwnedSource(archive, content);
    // The overwrite flag replaces an entry of the same name instead of failing. On success the
    // archive owns the source; only on failure must it be freed here.
    zip_int64_t index =
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error(zip_strerror(archive));
    }
    auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, GZipHelper::Level) != 0 ||
        zip_file_set_mtime(archive, at, std::time(nullptr), 0) != 0) {
        throw std::runtime_error(zip_strerror(archive));
    }
}

// "a/b/" has an empty last component, so its parent path "a/b" is the same folder without the
// separator.
fs::path WithoutTrailingSeparator(const fs::path& path) {
    return path.has_filename() ? path : path.parent_path();
}

// Compares whole path components, not characters: "/out" contains "/out/x" and "/out" itself but
// not "/out2/x". Both paths must already be normalised, since ".." is not resolved here.
bool IsInside(const fs::path& root, const fs::path& path) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// The entry's path under the folder, as a combined text with "\" turned into "/".
// An absolute entry name stands alone, as path combining gives it.
std::string CombinedPath(const fs::path& folder, const std::string& name) {
    // Backslashes are turned before the inside check, so "..\x" is judged as "../x", the same path
    // that extraction would write.
    std::string combined = (folder / name).string();
    std::replace(combined.begin(), combined.end(), '\\', '/');
    return combined;
}

// The bytes an extraction may still write; the whole extraction shares one.
class WriteBudget {
  public:
    WriteBudget(const fs::path& archive, std::uintmax_t cap)
        : archive_(archive), left_(cap), cap_(cap) {}

    // False, taking nothing, when `bytes` more would pass the cap.
    bool Take(std::size_t bytes) {
        // Comparing with what is left, not subtracting first, keeps the unsigned count from
        // wrapping. With 3 bytes left, a request for 4 is refused and 3 remain.
        if (bytes > left_) {
            return false;
        }
        left_ -= bytes;
        return true;
    }

    [[noreturn]] void Fail() const {
        throw std::runtime_error(TextFormat::Of(
            "UnZip of {0} stopped: it would write more than {1} bytes", archive_.string(), cap_));
    }

  private:
    // Only a reference, so the path must outlive the budget; in ExtractAll it is the caller's
    // argument.
    const fs::path& archive_;
    std::uintmax_t left_;
    std::uintmax_t cap_;
};

// False once the next chunk would pass the budget; that chunk is not written.
bool CopyEntry(zip_file_t* entry, std::FILE* out, const std::string& path, WriteBudget& budget) {
    char chunk[2048];
    while (true) {
        zip_int64_t read = zip_fread(entry, chunk, sizeof chunk);
        if (read < 0) {
            throw std::runtime_error("cannot read entry " + path + ": " + zip_file_strerror(entry));
        }
        if (read == 0) {
            return true;
        }
        const auto size = static_cast<std::size_t>(read);
        // Counts bytes as they are inflated, not the size the archive states. With 5000 bytes left
        // and an entry of 6000 read in full chunks, two chunks of 2048 pass, 904 remain, and the
        // last 1904 are refused.
        if (!budget.Take(size)) {
            return false;
        }
        if (std::fwrite(chunk, 1, size, out) != size) {
            throw std::runtime_error("cannot write file " + path);
        }
    }
}

void ExtractFile(zip_t* archive, zip_uint64_t index, const std::string& path, WriteBudget& budget) {
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        throw std::runtime_error("cannot read entry " + path + ": " + zip_strerror(archive));
    }
    File out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        throw std::runtime_error("cannot create file " + path + ": " + std::strerror(errno));
    }
    if (!CopyEntry(entry.get(), out.get(), path, budget)) {
        // The part of the entry below the cap is no file anyone can use.
        out.reset();
        std::error_code ignored;
        fs::remove(path, ignored);
        budget.Fail();
    }
    // Buffered data may reach the disk only on closing, so the result is checked here. Releasing
    // first keeps the deleter from closing the file a second time.
    if (std::fclose(out.release()) != 0) {
        throw std::runtime_error("cannot write file " + path);
    }
}

// Resolves links and ".." in the part of the path that exists. The trailing separator must go,
// because it would add an empty last component that no inner path matches in IsInside.
fs::path RootFolder(const fs::path& zipedFolder) {
    return WithoutTrailingSeparator(fs::weakly_canonical(fs::absolute(zipedFolder)));
}

// Takes the untouched entry name and combines it exactly as ExtractAll does, then resolves it the
// same way as the root so that the two can be compared.
bool StaysInside(const fs::path& root, const fs::path& zipedFolder, const std::string& name) {
    return IsInside(root, fs::weakly_canonical(fs::absolute(CombinedPath(zipedFolder, name))));
}

void ExtractAll(const fs::path& fileToUnZip, const fs::path& zipedFolder,
                std::optional<std::string_view> password) {
    // Comes first so that the root below is resolved against a folder that exists. It also means
    // the target folder is left behind when the archive cannot be opened.
    fs::create_directories(zipedFolder);
    Archive archive = OpenArchive(fileToUnZip, ZIP_RDONLY);
    // An empty password counts as none. The string copy supplies the terminating zero that a
    // string_view does not promise.
    if (password && !password->empty() &&
        zip_set_default_password(archive.get(), std::string(*password).c_str()) != 0) {
        throw std::runtime_error(zip_strerror(archive.get()));
    }
    const fs::path root = RootFolder(zipedFolder);
    WriteBudget budget(fileToUnZip, GZipHelper::MaxUnZipBytes());
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        // Raw names: the archive's names are taken as UTF-8 whatever their flags say.
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (rawName == nullptr) {
            throw std::runtime_error(zip_strerror(archive.get()));
        }
        std::string name(rawName);
        if (name.empty()) {
            continue;
        }
        std::string path = CombinedPath(zipedFolder, name);
        // A skipped entry is logged but is no failure: the rest is still extracted and UnZip can
        // return true.
        if (!StaysInside(root, zipedFolder, name)) {
            LogUtil::LogError("[GZipHelper]UnZip skips an entry outside the target folder: " +
                              name);
            continue;
        }
        if (path.ends_with('/')) {
            fs::create_directories(path);
        } else {
            ExtractFile(archive.get(), index, path, budget);
        }
    }
}

}  // namespace

// Adds one folder and, after it, its sub-folders to the archive being written.
class GZipHelper::ZipRecursiver {
  public:
    // The parameter hides the member of the same name, so `this->` is needed to take the name from
    // the normalised path. The member order matters too, as startFolderName is derived from
    // folderToZip.
    ZipRecursiver(const fs::path& folderToZip, zip_t* zipStream)
        : folderToZip(RootOf(folderToZip)),
          zipStream(zipStream),
          startFolderName(this->folderToZip.filename().string()) {}

    bool Zip() { return ZipFolder(folderToZip); }

  private:
    // Making the path absolute and normal gives "." or "pack/" a real last component, which
    // becomes the top folder in the archive.
    static fs::path RootOf(const fs::path& folder) {
        return WithoutTrailingSeparator(fs::absolute(folder).lexically_normal());
    }

    // With "/data/pack" as the start, that folder gives "pack/" and "/data/pack/img/ui" gives
    // "pack/img/ui/". The final slash marks a folder, which ExtractAll relies on.
    std::string EntryName(const fs::path& folder) const {
        fs::path relative = folder.lexically_relative(folderToZip);
        std::string name = startFolderName;
        if (relative != ".") {
            name += '/';
            name += relative.generic_string();
        }
        return name + "/";
    }

    bool AddFolderAndFiles(const fs::path& folder, const std::vector<fs::path>& files) {
        try {
            std::string name = EntryName(folder);
            // The folder's entry goes in ahead of its files, so extraction in archive order has
            // made the folder before it opens a file inside it.
            if (zip_dir_add(zipStream, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
                return false;
            }
            for (const fs::path& file : files) {
                if (!IsMetaFile(file)) {
                    AddFileEntry(zipStream, name + file.filename().string(), file);
                }
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    bool ZipFolder(const fs::path& folder) {
        Listing listing;
        try {
            listing = List(folder);
        } catch (const std::exception&) {
            return false;
        }
        // A failure among this folder's own files is remembered while its sub-folders are still
        // added, whereas a failing sub-folder ends the walk at once.
        bool result = AddFolderAndFiles(folder, listing.files);
        for (const fs::path& sub : listing.folders) {
            if (!ZipFolder(sub)) {
                return false;
            }
        }
        return result;
    }

    fs::path folderToZip;
    zip_t* zipStream;
    std::string startFolderName;
};

bool GZipHelper::ZipAll(const fs::path& folderToZip, const fs::path& zipedFile) {
    std::error_code error;
    if (!fs::is_directory(folderToZip, error)) {
        return false;
    }
    int code = 0;
    zip_t* opened = zip_open(zipedFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (opened == nullptr) {
        return false;
    }
    Archive archive(opened);
    bool result = ZipRecursiver(folderToZip, archive.get()).Zip();
    // Closing writes the archive; a failed write is a failed zip.
    if (zip_close(archive.get()) != 0) {
        return false;
    }
    // A successful close has already freed the handle, so the deleter must not see it again. After
    // a failed close the handle is still valid and the deleter discards it.
    archive.release();
    return result;
}

bool GZipHelper::UnZip(const fs::path& fileToUnZip, const fs::path& zipedFolder,
                       std::optional<std::string_view> password) {
    std::error_code error;
    if (!fs::exists(fileToUnZip, error)) {
        return false;
    }
    try {
        ExtractAll(fileToUnZip, zipedFolder, password);
        return true;
    } catch (const std::exception& e) {
        LogUtil::LogException(e);
        return false;
    }
}

}  // namespace QuorelCore

namespace QuorelCore {

// Applies the same StaysInside test as ExtractAll, without writing anything, and passes over empty
// names just as extraction does.
std::optional<std::string> GZipHelper::FindEntryOutside(const fs::path& fileToUnZip,
                                                        const fs::path& zipedFolder) {
    try {
        Archive archive = OpenArchive(fileToUnZip, ZIP_RDONLY);
        const fs::path root = RootFolder(zipedFolder);
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* rawName =
                zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (rawName != nullptr && *rawName != '\0' &&
                !StaysInside(root, zipedFolder, rawName)) {
                return std::string(rawName);
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace QuorelCore
