/*
 * Brings the data folder up to date with the asset server in one start-up pass of chained
 * routines. A data folder with a needed item missing is first filled from the shipped archive, if
 * there is one. Then the server's version and file list are fetched, the lists are compared, the
 * player is asked, and the changed files are downloaded. The list and version files are replaced
 * last, so a pass that stops midway leaves the old ones in place. A failure reported through
 * OnHotUpdateFailed or OnWebLoaderFailed ends the pass without calling the completion action.
 */
#include "presentation/resources/VersionUpdateMgr.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "core/app/AppConst.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/timer/WaitForThreadedTask.h"
#include "engine/app/Application.h"
#include "engine/scene/Ref.h"
#include "engine/storage/WebLoader.h"
#include "net/HttpClient.h"
#include "net/NetUrl.h"
#include "presentation/resources/PathUtil.h"
#include "presentation/resources/VersionMgr.h"
#include "util/codec/GZipHelper.h"
#include "util/codec/IOUtil.h"
#include "util/codec/MD5EncryptUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace fs = std::filesystem;

// The answer of one GET or one read of a shipped file.
struct VersionUpdateMgr::Fetch {
    // The callbacks set this last, because AnswerWait lets the routine go on as soon as it is
    // true.
    bool done = false;
    // For a GET this is the client's own flag and says nothing of the HTTP status; for a shipped
    // file it means that no error was given.
    bool completed = false;
    // Stays 0 for a shipped file, as ReadShipped does not set it.
    long status = 0;
    std::string error;
    std::string body;
};

namespace {

// Keeps a routine waiting until the answer arrived. A named wait object, not a temporary: the
// answer it shares must outlive every resumption of the awaiting routine.
struct AnswerWait {
    std::shared_ptr<VersionUpdateMgr::Fetch> answer;
    bool KeepWaiting() const { return !answer->done; }
};

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::size_t Md5Digits = 32;
// A downloaded list is saved unchanged as the local one, so the same limit lets it be read back.
constexpr std::size_t MaxLocalListBytes = VersionUpdateMgr::MaxFileListBytes;

// Returns a view into the given text, which must outlive it. In " ab\n" the first kept character
// is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The pieces are views into the text. Empty ones are kept, so callers can count fields: "a=b="
// split at "=" gives "a", "b" and "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Copies each line, so the result does not depend on the text staying alive. Blank lines are kept,
// and one inside the server's list gets that list refused.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
    }
    return lines;
}

std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Anything left after the digits fails, so "12x" and "12 " give nullopt. A minus sign is
    // accepted; callers that need a range check it themselves.
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

bool IsMd5(std::string_view text) {
    if (text.size() != Md5Digits) {
        return false;
    }
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

// Compares without regard to letter case. A hash from the local list has not been through IsMd5
// and may have any length; a different length simply means not the same.
bool SameMd5(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Why a name from a server's list may not become a path under `folder`; empty when it may.
std::string NameFault(std::string_view name, const std::string& folder) {
    if (name.empty() || name.size() > VersionUpdateMgr::MaxFileNameBytes) {
        return "empty or too long name";
    }
    for (char c : name) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xE6 would be -26 there and
        // be taken for a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) {
            return "control character or backslash in the name";
        }
    }
    // InstallDownload writes "a" as "a.download" first, so a listed file of that name would
    // collide with it.
    if (name.ends_with(".download")) {
        return "the name of a download in progress";
    }
    if (name.front() == '/' || fs::path(name).is_absolute()) {
        return "absolute name";
    }
    for (std::string_view segment : Split(name, '/')) {
        // Compares whole segments: "a/../b" is refused, while "a..b" is an ordinary name.
        if (segment == "..") {
            return "\"..\" in the name";
        }
    }
    std::error_code error;
    // Resolves symbolic links in the part that exists, so a link inside the folder that points
    // elsewhere shows up in the comparison below.
    fs::path root = fs::weakly_canonical(fs::absolute(folder), error);
    if (root.filename().empty()) {
        // A folder that does not exist yet keeps its closing separator as an empty last part.
        root = root.parent_path();
    }
    const fs::path target = fs::weakly_canonical(fs::absolute(folder + std::string(name)), error);
    if (error) {
        return "unresolvable name";
    }
    // Compares path parts, not characters: for the root /d/a the target /d/ab/x differs at "ab",
    // although the text begins alike. The test against the root itself catches a name such as "."
    // that resolves to the folder.
    const auto [rootEnd, ignored] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (rootEnd != root.end() || target == root) {
        return "name outside the data folder";
    }
    return {};
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // The size is checked before reading, so an oversized file is not pulled into memory.
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed by hand so that a failed final flush shows in fail(); the destructor would hide it. A
    // file that could not be opened also ends as false here.
    out.close();
    return !out.fail();
}

bool Exists(const std::string& path) {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as missing.
    return fs::exists(path, error);
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    // A missing file is no error, so callers may remove a temporary file without knowing whether
    // it was made.
    fs::remove(path, error);
}

// Shipped files are read through ReadShipped on Android and opened by path elsewhere; the callers
// branch on this.
bool IsAndroid() {
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void VersionUpdateMgr::StartUpProcess(const Action& complete) {
    Init(complete);
    // Needs the paths from Init, and finishes within the call, so any wipe is done before
    // HandleAssetProcess looks at what exists.
    HandleInstallApkProcess();
    this->StartRoutine(HandleAssetProcess());
}

void VersionUpdateMgr::Init(const Action& complete) {
    // A pass starts from nothing of an earlier one.
    m_failed = false;
    updateDatas.clear();
    servVerData.clear();
    servCompleteABFilesTxtBytes.clear();
    streamingPath = PathUtil::StreamingAssetsPath();
    dataPath = PathUtil::DataPath();
    // Without a source the address is empty, which AllowsServer refuses once a server is needed.
    webAssetsUrl = AssetsWebUrlSource ? AssetsWebUrlSource() : std::string();
    // Paths and addresses are built by plain joining, so each folder part has to end in its
    // separator.
    webPlatformAssetsUrl = webAssetsUrl + PathUtil::PlatformSubDataPath();
    platformDataPath = dataPath + PathUtil::PlatformSubDataPath();
    inReadZipUrl = streamingPath + wwwZipName;
    outReadZipUrl = dataPath + wwwZipName;
    inVersionFileUrl = streamingPath + versionTxtName;
    outVersionFileUrl = dataPath + versionTxtName;
    servVersionFileUrl = webAssetsUrl + versionTxtName;
    localABFilesTxtUrl = platformDataPath + abFilesTxtName;
    servABFilesTxtUrl = webPlatformAssetsUrl + abFilesTxtName;
    onCompleteFunc = complete;
}

void VersionUpdateMgr::HandleInstallApkProcess() {
    if (!AppConst::IsReleaseApp) {
        return;
    }
    const std::string stored = PrefsUtil::ReadString(PrefsKeys::VersionUpdateMgr_beforeInstallCode);
    // A stored text that is empty or not a number counts as 0.
    const int64_t before = WholeNumber(Trim(stored)).value_or(0);
    const int64_t current = VersionMgr::Instance()->BundleVersionCode;
    const std::string currentText = std::to_string(current);
    // Records the code and leaves the data folder as it is.
    if (before == firstBundleVersionCode) {
        PrefsUtil::WriteString(PrefsKeys::VersionUpdateMgr_beforeInstallCode, currentText);
        LogUtil::Log("[VersionUpdateMgr]首次安装包");
    } else if (before != current) {
        // Any difference counts, a lower code too: 13 stored and 12 current clears the data just
        // as 12 and 13 does. The new code is stored after the wipe, so a run stopped between the
        // two wipes again at the next start.
        ClearEnviroment();
        PrefsUtil::WriteString(PrefsKeys::VersionUpdateMgr_beforeInstallCode, currentText);
        LogUtil::Log("[VersionUpdateMgr]覆盖安装不同包");
    }
    LogUtil::LogFormat("[VersionUpdateMgr]InstallApkInfo:BeforeCode:{0} CurrCode:{1}", before,
                       current);
}

void VersionUpdateMgr::ClearEnviroment() {
    PathUtil::NoExistsCreateDir(dataPath);
    if (Exists(platformDataPath)) {
        try {
            // A failed deletion is logged and does not stop the pass.
            IOUtil::DeleteTargetFolderTheAllFileAndFolder(platformDataPath);
        } catch (const std::exception& e) {
            LogUtil::LogException(e);
        }
    }
    // HandleAssetProcess needs this file to take the folder as complete, so removing it brings on
    // a new unpacking even when the deletion above failed.
    RemoveFile(outVersionFileUrl);
}

void VersionUpdateMgr::SetNoHasAssetPackage() {
    AppConst::HasAssetPackage = false;
    LogUtil::Log(std::string("[VersionUpdateMgr]App Has Asset Package : ") +
                 FlagText(AppConst::HasAssetPackage));
}

std::optional<VersionUpdateMgr::TextList> VersionUpdateMgr::GetVersionData(
    std::string_view versionText) {
    // Expects one line of the form name=a.b.c and ignores what stands before the "=":
    // "version=1.4.12" gives "1", "4" and "12". A second line gives nullopt.
    const std::string_view line = Trim(versionText);
    const std::size_t equals = line.find('=');
    if (line.empty() || equals == std::string_view::npos ||
        line.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    TextList parts;
    for (std::string_view part : Split(line.substr(equals + 1), '.')) {
        parts.emplace_back(Trim(part));
    }
    // Only the count is checked here. In "1.4.x" the last part passes, and GetSmallVersion reads
    // it as 0.
    if (parts.size() != 3) {
        return std::nullopt;
    }
    return parts;
}

std::optional<std::vector<FileUpdateData>> VersionUpdateMgr::GetUpdateFileDatas(
    const std::string& servUrl, const std::string& localPath, const TextList& servLines,
    const TextList* localLines, std::string_view listName) {
    // Only the two lists are compared; the files on disk are not hashed. With no local list every
    // server file is due for download.
    std::map<std::string, std::string, std::less<>> localMd5;
    if (localLines != nullptr) {
        for (const std::string& line : *localLines) {
            const auto fields = Split(line, '=');
            // Local lines are read leniently: a malformed one is skipped, which at worst downloads
            // its file again. The first of two lines with one name counts.
            if (fields.size() >= 2 && !fields[0].empty()) {
                localMd5.emplace(std::string(fields[0]), std::string(fields[1]));
            }
        }
    }
    // One bad server line rejects the whole list. The nullopt sets that apart from an empty
    // result, which means that nothing changed.
    auto refuse = [listName](std::size_t row, std::string_view why) {
        LogUtil::LogErrorFormat("[VersionUpdateMgr]Refused {0} line {1}: {2}", listName, row + 1,
                                why);
        return std::nullopt;
    };
    std::vector<FileUpdateData> datas;
    std::set<std::string, std::less<>> seen;
    for (std::size_t row = 0; row < servLines.size(); ++row) {
        const auto fields = Split(servLines[row], '=');
        if (fields.size() != 3) {
            return refuse(row, "a line needs name=md5=length");
        }
        if (std::string fault = NameFault(fields[0], localPath); !fault.empty()) {
            return refuse(row, fault);
        }
        const std::optional<int64_t> length = WholeNumber(fields[2]);
        // The client's body limit also bounds the length here. Raising that limit beyond the
        // int32_t range would break the narrowing cast below.
        if (!IsMd5(fields[1]) || !length || *length < 0 ||
            *length > static_cast<int64_t>(Net::HttpClient::MaxBodyBytes)) {
            return refuse(row, "bad md5 or length");
        }
        // A repeated name would mean two downloads to one path, possibly with different hashes.
        if (!seen.emplace(fields[0]).second) {
            return refuse(row, "repeated name");
        }
        auto local = localMd5.find(fields[0]);
        if (local == localMd5.end() || !SameMd5(local->second, fields[1])) {
            datas.push_back({std::string(fields[0]), std::string(fields[1]),
                             static_cast<int32_t>(*length), servUrl, localPath});
        }
    }
    return datas;
}

void VersionUpdateMgr::OpenHotUpdateView() {
    // The sum is 64-bit because the int32_t lengths may together exceed their own range.
    int64_t total = 0;
    for (const FileUpdateData& data : updateDatas) {
        total += data.length;
    }
    // With nothing to fetch the player is not asked.
    if (total <= 0) {
        OnHotUpdateComplete();
        return;
    }
    // The question may be answered after the updater is gone (at quit): the answer then does
    // nothing.
    const Engine::Ref<VersionUpdateMgr> self(this);
    AffirmUIData question{
        TextFormat::Format("检测到有{0}资源更新，是否更新？", {GetFileSizeInfo(total)}), "更新",
        "退出", Action::FromFunction([self] {
            if (VersionUpdateMgr* updater = self.Get()) {
                updater->StartRoutine(updater->OnHotUpdateDown());
            }
        }),
        Action::FromFunction([self] {
            if (const VersionUpdateMgr* updater = self.Get()) {
                updater->Quit();
            }
        })};
    // AskUpdate, when set, replaces the built-in dialog. Either way the checking routine ends
    // here, and only the answer carries the pass on, by starting OnHotUpdateDown as a routine of
    // its own.
    if (AskUpdate) {
        AskUpdate(question);
        return;
    }
    App::ShowAffirmUI(question.contentInfo, question.affirmInfo, question.cancelInfo,
                      question.affirmFunc, question.cancelFunc);
}

std::string VersionUpdateMgr::GetFileSizeInfo(int64_t bytes) {
    constexpr int64_t Kilo = 1024;
    constexpr int64_t Mega = 1048576;
    if (bytes < Kilo) {
        return std::to_string(bytes) + "B";
    }
    if (bytes < Mega) {
        // Kilobytes round up and megabytes round down: 1025 bytes give (1025 + 1023) / 1024 = 2,
        // so "2K", while 2000000 bytes give "1M".
        return std::to_string((bytes + Kilo - 1) / Kilo) + "K";
    }
    return std::to_string(bytes / Mega) + "M";
}

void VersionUpdateMgr::OnHotUpdateComplete() {
    LogUtil::Log("[VersionUpdateMgr]Hot Update Complete");
    // The server's parts become the local ones; after a version check both pointers share one
    // list.
    AppConst::LocalAssetVersions = AppConst::ServerAssetVersions;
    if (onCompleteFunc) {
        onCompleteFunc();
    }
}

void VersionUpdateMgr::OnHotUpdateFailed(std::string_view url, std::string_view error, long status,
                                         std::string_view text) {
    // CheckAssetVersionUpdate reads this flag after GetUpdateFile. The completion action is not
    // called on this path, so the loading screen keeps the failure message.
    m_failed = true;
    App::SetLoadingUIInfo("下载失败，请检查网络状态。");
    LogUtil::LogErrorFormat(
        "[VersionUpdateMgr]WebRequest Failed: {0} Error: {1} Code: {2} Text: {3}", url, error,
        static_cast<int64_t>(status), text);
}

void VersionUpdateMgr::OnWebLoaderFailed(std::string_view url, std::string_view error) {
    m_failed = true;
    App::SetLoadingUIInfo("下载失败，请检查网络状态。");
    LogUtil::LogErrorFormat("[VersionUpdateMgr]WWW Failed: {0} Error: {1} Text: {2}", url, error,
                            "");
}

void VersionUpdateMgr::OnDestroy() {
    updateDatas.clear();
    BaseComponentMgr<VersionUpdateMgr>::OnDestroy();
}

Engine::Routine VersionUpdateMgr::HandleAssetProcess() {
    bool extracted = true;
    // All four must exist for the folder to count as unpacked. One missing item is enough to clear
    // the leftovers and begin again from the shipped archive.
    if (!Exists(dataPath) || !Exists(outVersionFileUrl) || !Exists(platformDataPath) ||
        !Exists(localABFilesTxtUrl)) {
        ClearEnviroment();
        co_await CopyAssetPackage();
        extracted = false;
    }
    // Read after CopyAssetPackage, which turns HasAssetPackage off when it finds no usable
    // archive. ExtractAll goes on to HotUpdateAsset itself, so both branches lead to the version
    // check.
    if (!AppConst::HasAssetPackage || extracted) {
        co_await HotUpdateAsset();
    } else {
        co_await ExtractAll();
    }
}

Engine::Routine VersionUpdateMgr::CopyAssetPackage() {
    LogUtil::Log("[VersionUpdateMgr]Start Copy Asset Package");
    App::SetLoadingUI("载入资源包...", 5, false);
    // Off Android the archive is unpacked from where it lies, so its presence is all that needs
    // checking.
    if (!IsAndroid()) {
        if (!Exists(inReadZipUrl)) {
            SetNoHasAssetPackage();
        }
        co_return;
    }
    Fetch fetch;
    co_await ReadShipped(inReadZipUrl, fetch);
    if (!fetch.error.empty()) {
        LogUtil::LogError("[VersionUpdateMgr]Android Check Asset Package Error: " + fetch.error);
        SetNoHasAssetPackage();
    } else if (!WriteWholeFile(outReadZipUrl, fetch.body)) {
        // The pass continues without a package after a failed read or write. The partial copy is
        // deleted so that it is not left in the data folder.
        LogUtil::LogError("[VersionUpdateMgr]Android Check Asset Package Error: cannot write " +
                          outReadZipUrl);
        RemoveFile(outReadZipUrl);
        SetNoHasAssetPackage();
    }
}

Engine::Routine VersionUpdateMgr::ExtractAll() {
    LogUtil::Log("[VersionUpdateMgr]Start Extract Asset");
    App::SetLoadingUI("解压资源包...", 10, false);
    const std::string zip = IsAndroid() ? outReadZipUrl : inReadZipUrl;
    bool result = false;
    // The archive is searched before anything is unpacked. An entry such as "../x" would land
    // outside the data folder, so it gets the whole archive refused.
    if (std::optional<std::string> outside = GZipHelper::FindEntryOutside(zip, dataPath)) {
        LogUtil::LogError("[VersionUpdateMgr]Refused " + wwwZipName + ": the entry " + *outside +
                          " leaves the data folder");
    } else {
        // The worker gets its own copies and a shared result, not this object or the routine's
        // locals, so they stay valid even if the routine is dropped while the thread runs.
        auto unpacked = std::make_shared<bool>(false);
        const std::string folder = dataPath;
        WaitForThreadedTask unpack(
            [unpacked, zip, folder] { *unpacked = GZipHelper::UnZip(zip, folder); },
            WaitForThreadedTask::ThreadPriority::AboveNormal);
        co_await unpack;
        result = *unpacked;
    }
    LogUtil::Log("[VersionUpdateMgr]Extract " + wwwZipName +
                 " Inside Asset Complete Result : " + FlagText(result));
    co_await Engine::Wait::EndOfFrame{};
    if (!result) {
        OnHotUpdateFailed(zip, "the asset archive could not be unpacked", 0, "");
        co_return;
    }
    if (IsAndroid()) {
        RemoveFile(outReadZipUrl);
        LogUtil::Log("[VersionUpdateMgr]Clear Android External AssetZip");
        co_await Engine::Wait::EndOfFrame{};
    }
    // Removed first, so a failed read or write below leaves no version file and the next pass
    // unpacks again.
    RemoveFile(outVersionFileUrl);
    if (IsAndroid()) {
        Fetch fetch;
        co_await ReadShipped(inVersionFileUrl, fetch);
        if (!fetch.error.empty()) {
            OnWebLoaderFailed(inVersionFileUrl, fetch.error);
            co_return;
        }
        if (!WriteWholeFile(outVersionFileUrl, fetch.body)) {
            RemoveFile(outVersionFileUrl);
            OnHotUpdateFailed(outVersionFileUrl, "cannot write the version file", 0, "");
            co_return;
        }
    } else {
        std::error_code error;
        fs::copy_file(inVersionFileUrl, outVersionFileUrl, fs::copy_options::overwrite_existing,
                      error);
        if (error) {
            OnHotUpdateFailed(inVersionFileUrl, error.message(), 0, "");
            co_return;
        }
    }
    LogUtil::Log("[VersionUpdateMgr]Extract Local " + versionTxtName + " Complete");
    co_await Engine::Wait::EndOfFrame{};
    LogUtil::Log("[VersionUpdateMgr]All Extract Complete");
    co_await HotUpdateAsset();
}

Engine::Routine VersionUpdateMgr::HotUpdateAsset() {
    // With the mode off the pass ends successfully on the local assets, and no server is
    // contacted.
    if (!AppConst::IsHotUpdateMode) {
        OnHotUpdateComplete();
        co_return;
    }
    App::SetLoadingUIInfo("检测资源...");
    LogUtil::Log("[VersionUpdateMgr]HotUpdateAsset");
    PathUtil::NoExistsCreateDir(platformDataPath);
    co_await CheckAssetVersionUpdate();
}

Engine::Routine VersionUpdateMgr::CheckAssetVersionUpdate() {
    LogUtil::Log("[VersionUpdateMgr]Check AssetVersion");
    LogUtil::Log("[VersionUpdateMgr]Downing " + servVersionFileUrl);
    // Runs before any request goes out. AllowsServer has already reported the refusal, so the
    // routine just ends.
    if (!AllowsServer(webAssetsUrl)) {
        co_return;
    }
    Fetch fetch;
    co_await Get(servVersionFileUrl, fetch);
    if (!Succeeded(servVersionFileUrl, fetch)) {
        co_return;
    }
    std::optional<TextList> server;
    if (fetch.body.size() <= MaxVersionFileBytes) {
        server = GetVersionData(fetch.body);
    }
    if (!server) {
        Refuse(servVersionFileUrl, "an empty, malformed or too long version file");
        co_return;
    }
    // The raw text is kept for InstallListAndVersion. Saving it to disk now would make an update
    // that is later declined or broken off look finished.
    servVerData = fetch.body;
    AppConst::ServerAssetVersions = std::make_shared<TextList>(*server);
    // Stays true when the local version file is missing, too long or malformed, so such a folder
    // is compared with the server's list.
    bool needUpdate = true;
    std::optional<std::string> localText;
    if (Exists(outVersionFileUrl)) {
        localText = ReadSmallFile(outVersionFileUrl, MaxVersionFileBytes);
    }
    if (std::optional<TextList> local = localText ? GetVersionData(*localText) : std::nullopt) {
        AppConst::LocalAssetVersions = std::make_shared<TextList>(*local);
        // Only the third part decides, and as a number: local 1.4.9 against server 1.4.10 updates
        // since 9 < 10, while 1.4.9 against 1.5.9 does not.
        needUpdate = VersionMgr::GetSmallVersion(*local) < VersionMgr::GetSmallVersion(*server);
        LogUtil::Log(
            "[VersionUpdateMgr]AssetVersion Info:LocalVersion: " + std::string(Trim(*localText)) +
            " | ServerVersion: " + std::string(Trim(fetch.body)));
    } else {
        LogUtil::Log("[VersionUpdateMgr]Curr AssetVersion:No Have LocalVersion File");
    }
    co_await Engine::Wait::EndOfFrame{};
    if (!needUpdate) {
        OnHotUpdateComplete();
        co_return;
    }
    co_await GetUpdateFile();
    // The awaited routine returns no result, so the flag tells. Without this test a failed list
    // fetch would leave updateDatas empty, and OpenHotUpdateView would take that as success.
    if (!m_failed) {
        OpenHotUpdateView();
    }
}

Engine::Routine VersionUpdateMgr::GetUpdateFile() {
    LogUtil::Log("[VersionUpdateMgr]Downing:" + servABFilesTxtUrl);
    Fetch fetch;
    co_await Get(servABFilesTxtUrl, fetch);
    if (!Succeeded(servABFilesTxtUrl, fetch)) {
        co_return;
    }
    // A view into fetch.body, so the body must stay in place until Lines has copied it.
    const std::string_view listText = Trim(fetch.body);
    if (listText.empty() || fetch.body.size() > MaxFileListBytes) {
        Refuse(servABFilesTxtUrl, "an empty or too long file list");
        co_return;
    }
    const TextList servLines = Lines(listText);
    std::optional<TextList> localLines;
    // A missing or oversized local list leaves localLines unset, which marks every server file as
    // changed.
    if (Exists(localABFilesTxtUrl)) {
        if (std::optional<std::string> local =
                ReadSmallFile(localABFilesTxtUrl, MaxLocalListBytes)) {
            localLines = Lines(Trim(*local));
        }
    }
    std::optional<std::vector<FileUpdateData>> datas =
        GetUpdateFileDatas(webPlatformAssetsUrl, platformDataPath, servLines,
                           localLines ? &*localLines : nullptr, abFilesTxtName);
    if (!datas) {
        // GetUpdateFileDatas only logs the refused line; this call sets m_failed and tells the
        // player.
        OnHotUpdateFailed(servABFilesTxtUrl, "the file list was refused", fetch.status, "");
        co_return;
    }
    servCompleteABFilesTxtBytes = fetch.body;
    updateDatas.insert(updateDatas.end(), datas->begin(), datas->end());
    co_await Engine::Wait::EndOfFrame{};
}

Engine::Routine VersionUpdateMgr::OnHotUpdateDown() {
    LogUtil::Log("[VersionUpdateMgr]Start Hot Update Down");
    App::SetLoadingUIInfo("资源更新中...");
    const std::size_t count = updateDatas.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, so the entry does not depend on updateDatas staying unchanged across the
        // co_await below.
        const FileUpdateData data = updateDatas[i];
        App::SetLoadingUIInfo(
            TextFormat::Format("更新资源{0} {1}", {data.abName, GetFileSizeInfo(data.length)}));
        const std::string localPath = data.saveLoaclPath + data.abName;
        // A listed name may hold folders: "ui/a" needs the folder "ui" before its file can be
        // written.
        PathUtil::NoExistsCreateDir(fs::path(localPath).parent_path().generic_string());
        const std::string url = data.downServUrl + data.abName;
        LogUtil::Log("[VersionUpdateMgr]Hot Downing " + url);
        Fetch fetch;
        co_await Get(url, fetch);
        // Both calls report their own failure. Files installed so far stay, but the old list and
        // version files do too, so the next pass offers the update again.
        if (!Succeeded(url, fetch) || !InstallDownload(data, fetch.body)) {
            co_return;
        }
        // Spreads the files over 10 to 89: with four files the steps are 79 / 4 + 10 = 29, then
        // 49, 69 and 89.
        App::SetLoadingUIProgress(static_cast<int32_t>((i + 1) * 79 / count) + 10, false);
    }
    // Runs only after every file is in place, since the new list claims that they all are.
    if (!InstallListAndVersion()) {
        co_return;
    }
    servVerData.clear();
    servCompleteABFilesTxtBytes.clear();
    co_await Engine::Wait::EndOfFrame{};
    OnHotUpdateComplete();
}

// The result goes into the caller's own Fetch, so the caller must await this routine and keep that
// object alive meanwhile.
Engine::Routine VersionUpdateMgr::Get(std::string url, Fetch& fetch) {
    // The callback shares this object instead of writing to fetch, so an answer that arrives after
    // the routine was dropped still has valid memory to go to.
    auto answer = std::make_shared<Fetch>();
    Net::HttpClient::Send({url, {}, false, 0.0}, [answer](const Net::HttpResponse& response) {
        answer->completed = response.completed;
        answer->status = response.status;
        answer->error = response.error;
        answer->body = response.body;
        answer->done = true;
    });
    AnswerWait wait{answer};
    co_await wait;
    fetch = std::move(*answer);
}

// Works like Get. As status stays 0, callers test the error text; Succeeded, which wants 200,
// would reject each answer.
Engine::Routine VersionUpdateMgr::ReadShipped(std::string url, Fetch& fetch) {
    auto answer = std::make_shared<Fetch>();
    Engine::WebLoader::Load(url, [answer](const Engine::WebLoadResult& result) {
        answer->error = result.error;
        answer->body = result.bytes;
        answer->completed = result.error.empty();
        answer->done = true;
    });
    AnswerWait wait{answer};
    co_await wait;
    fetch = std::move(*answer);
}

bool VersionUpdateMgr::Succeeded(const std::string& url, const Fetch& fetch) {
    // Nothing but 200 passes; other success codes such as 206 are reported as HTTP errors.
    if (fetch.completed && fetch.status == 200) {
        return true;
    }
    OnHotUpdateFailed(url, fetch.completed ? "HTTP error" : fetch.error, fetch.status,
                      fetch.completed ? fetch.body.substr(0, 256) : std::string());
    return false;
}

bool VersionUpdateMgr::AllowsServer(const std::string& url) {
    const std::optional<Net::NetUrl> parsed = Net::NetUrl::Parse(url);
    // The closing "/" is needed because file names are appended directly. Plain http is accepted
    // for a loopback host only, where the traffic stays on the machine.
    const bool allowed =
        parsed && url.ends_with('/') &&
        (parsed->scheme == "https" || (parsed->scheme == "http" && parsed->IsLoopback()));
    if (!allowed) {
        Refuse(url.empty() ? std::string("(no asset server)") : url,
               "the asset server must be an https address ending in \"/\", or a loopback one");
    }
    return allowed;
}

// Returns false every time, so that a check can log, fail the pass and leave in one return
// statement.
bool VersionUpdateMgr::Refuse(std::string_view file, std::string_view why) {
    LogUtil::LogError("[VersionUpdateMgr]Refused " + std::string(file) + ": " + std::string(why));
    OnHotUpdateFailed(file, why, 0, "");
    return false;
}

bool VersionUpdateMgr::InstallDownload(const FileUpdateData& data, const std::string& body) {
    const std::string url = data.downServUrl + data.abName;
    // The cheap test comes before any disk work. The cast is sound because GetUpdateFileDatas
    // rejects negative lengths.
    if (body.size() != static_cast<std::size_t>(data.length)) {
        return Refuse(url, TextFormat::Format("{0} bytes where the list gives {1}",
                                              {static_cast<int64_t>(body.size()), data.length}));
    }
    const std::string localPath = data.saveLoaclPath + data.abName;
    // Lies beside the target, so the rename stays in one folder, and the old file remains until
    // the new one has been checked.
    const std::string temp = localPath + ".download";
    if (!WriteWholeFile(temp, body)) {
        RemoveFile(temp);
        return Refuse(localPath, "cannot write the download");
    }
    std::string md5;
    try {
        // Hashes the file as written, not the body in memory, so a damaged write is caught too.
        md5 = MD5EncryptUtil::GetFileMD5(temp);
    } catch (const std::exception& e) {
        RemoveFile(temp);
        return Refuse(localPath, e.what());
    }
    if (!SameMd5(md5, data.md5)) {
        RemoveFile(temp);
        return Refuse(url, "md5 " + md5 + " where the list gives " + data.md5);
    }
    std::error_code error;
    // Replaces an existing file of that name.
    fs::rename(temp, localPath, error);
    if (error) {
        RemoveFile(temp);
        return Refuse(localPath, error.message());
    }
    return true;
}

bool VersionUpdateMgr::InstallListAndVersion() {
    // Both are written aside first, so that neither is replaced unless both can be.
    const std::string listTemp = localABFilesTxtUrl + ".download";
    // The version file is renamed last because CheckAssetVersionUpdate decides by it: if that step
    // is not reached, the old version still stands.
    const std::string versionTemp = outVersionFileUrl + ".download";
    std::error_code error;
    if (WriteWholeFile(listTemp, servCompleteABFilesTxtBytes) &&
        WriteWholeFile(versionTemp, servVerData)) {
        fs::rename(listTemp, localABFilesTxtUrl, error);
        if (!error) {
            fs::rename(versionTemp, outVersionFileUrl, error);
        }
        if (!error) {
            return true;
        }
    }
    // A temporary file that was already renamed no longer exists, and RemoveFile lets that pass.
    RemoveFile(listTemp);
    RemoveFile(versionTemp);
    // An unset error means that one of the writes failed and no rename was tried.
    return Refuse(localABFilesTxtUrl, error ? error.message() : "cannot write the file list");
}

void VersionUpdateMgr::Quit() const {
    // QuitGame, when set, takes the place of App::Quit.
    if (QuitGame) {
        QuitGame();
    } else {
        App::Quit();
    }
}

}  // namespace QuorelCore
