#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/App.h"
#include "core/mgr/BaseComponentMgr.h"
#include "core/timer/Action.h"
#include "engine/time/Routine.h"
#include "presentation/resources/FileUpdateData.h"

namespace QuorelCore {

// The asset updater of the bundle road: on a first start it copies and unpacks the shipped asset
// archive into the data folder, then compares the version file with the asset server's, downloads
// the bundle files of the server's file list that changed and lets start-up go on. The start-up
// scene skips it in development mode, which this system always runs in.
//
// Whatever the server sends is checked before it touches the data folder: file names must stay
// inside the platform folder, every download must match the list's length and md5 and is renamed
// into place from a temporary file, and the version file and file list are replaced only after
// every file arrived. Any failure ends the pass through OnHotUpdateFailed. Main thread only,
// except the archive's unpacking.
class VersionUpdateMgr : public BaseComponentMgr<VersionUpdateMgr> {
  public:
    using TextList = std::vector<std::string>;
    // Asks whether to update: the question, the confirm and the cancel labels and actions.
    using AskUpdateFunc = std::function<void(const AffirmUIData&)>;

    // The longest version file and file list taken, and the longest file name in a list.
    static constexpr std::size_t MaxVersionFileBytes = 1024;
    static constexpr std::size_t MaxFileListBytes = 4u * 1024u * 1024u;
    static constexpr std::size_t MaxFileNameBytes = 256;

    // Filled by the composition root: the asset server's base URL (empty when there is none) and
    // the game's quit. Without them the updater has no server and quits the application.
    static inline std::function<std::string()> AssetsWebUrlSource;
    static inline std::function<void()> QuitGame;
    // The update question; App.ShowAffirmUI when unset.
    static inline AskUpdateFunc AskUpdate;

    std::string wwwZipName = "www.zip";
    std::string abFilesTxtName = "abfiles.txt";
    std::string versionTxtName = "version.txt";
    std::string streamingPath;
    std::string dataPath;
    std::string webAssetsUrl;
    std::string webPlatformAssetsUrl;
    std::string platformDataPath;
    std::string inReadZipUrl;
    std::string outReadZipUrl;
    std::string inVersionFileUrl;
    std::string outVersionFileUrl;
    std::string servVersionFileUrl;
    std::string localABFilesTxtUrl;
    std::string servABFilesTxtUrl;
    std::vector<FileUpdateData> updateDatas;
    Action onCompleteFunc;
    std::string servVerData;
    std::string servCompleteABFilesTxtBytes;
    int32_t firstBundleVersionCode = 1;

    // Set when a pass ended through OnHotUpdateFailed.
    bool IsFailed() const { return m_failed; }

    void StartUpProcess(const Action& complete);
    // Fills the paths and URLs and keeps the completion.
    void Init(const Action& complete);
    void HandleInstallApkProcess();
    void ClearEnviroment();
    void SetNoHasAssetPackage();
    // The three version numbers after the first "="; none when the text is not such a line.
    static std::optional<TextList> GetVersionData(std::string_view versionText);
    // The files of the server's lines whose name is not in the local lines or whose md5
    // differs; none (logged, naming `listName`) when a server line is malformed, repeats a
    // name, gives a negative or too large length or a name that would leave `localPath`.
    static std::optional<std::vector<FileUpdateData>> GetUpdateFileDatas(
        const std::string& servUrl, const std::string& localPath, const TextList& servLines,
        const TextList* localLines, std::string_view listName = "abfiles.txt");
    void OpenHotUpdateView();
    static std::string GetFileSizeInfo(int64_t bytes);
    void OnHotUpdateComplete();
    void OnHotUpdateFailed(std::string_view url, std::string_view error, long status,
                           std::string_view text);
    // The same for a failed read of the web loader.
    void OnWebLoaderFailed(std::string_view url, std::string_view error);

    Engine::Routine HandleAssetProcess();
    Engine::Routine CopyAssetPackage();
    Engine::Routine ExtractAll();
    Engine::Routine HotUpdateAsset();
    Engine::Routine CheckAssetVersionUpdate();
    Engine::Routine GetUpdateFile();
    Engine::Routine OnHotUpdateDown();

    void OnDestroy() override;

    // The answer of one GET or one read of a shipped file.
    struct Fetch;

  private:
    // A GET of the URL, waited for by the routine that awaits it; the answer lands in `fetch`.
    static Engine::Routine Get(std::string url, Fetch& fetch);
    // The web loader's read of a shipped file.
    static Engine::Routine ReadShipped(std::string url, Fetch& fetch);
    // True when the fetch brought a 200 answer; otherwise the pass fails.
    bool Succeeded(const std::string& url, const Fetch& fetch);
    bool AllowsServer(const std::string& url);
    bool Refuse(std::string_view file, std::string_view why);
    bool InstallDownload(const FileUpdateData& data, const std::string& body);
    bool InstallListAndVersion();
    void Quit() const;

    bool m_failed = false;
};

}  // namespace QuorelCore
