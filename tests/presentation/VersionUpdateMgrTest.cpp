/*
 * Runs the updater through whole passes against an HTTPS peer on a loopback port and a private
 * data folder, then checks which targets it requested, which files it left and what it told the
 * user. A typical case lays out the local state with Ship or Install and the server's answers with
 * ServeAssets, then calls RunPass, which runs frames until the updater completes, fails or quits.
 * Hooks and listeners set in the fixture's constructor fill the counters and lists that the
 * assertions read. A parameterised suite spoils one server answer per case, and plain tests call
 * the updater's static text helpers directly.
 */
#include "presentation/resources/VersionUpdateMgr.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/app/Application.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/AssetBundleManifest.h"
#include "net/HttpClient.h"
#include "presentation/resources/AssetBundleLoader.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/VersionMgr.h"
#include "support/LoopbackHttpPeer.h"
#include "support/TestCertificates.h"
#include "util/codec/GZipHelper.h"
#include "util/codec/MD5EncryptUtil.h"

namespace {

namespace fs = std::filesystem;
using BrixelTest::LoopbackHttpPeer;
using QuorelCore::AppConst;
using QuorelCore::FileUpdateData;
using QuorelCore::VersionUpdateMgr;
using Files = std::map<std::string, std::string>;

// The digest is lowercased so that the lists built from it have one spelling whichever case the
// helper returns; tests then compare whole list files as text.
std::string Md5(const std::string& bytes) {
    std::string md5 = QuorelCore::MD5EncryptUtil::GetStringMD5(bytes).value();
    std::transform(md5.begin(), md5.end(), md5.begin(), [](char c) {
        // tolower is undefined for a negative value other than EOF, and char may be signed, hence
        // the detour through unsigned char.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return md5;
}

// "name=md5=length" lines of the files, in name order.
std::string ListOf(const Files& files) {
    // Files is an ordered map, so the lines come out sorted by name and tests can assert the
    // download order exactly. The pair a.bytes / "alpha" gives "a.bytes=", the digest, "=5" and a
    // newline; an empty map gives an empty string.
    std::string list;
    for (const auto& [name, bytes] : files) {
        list += name + "=" + Md5(bytes) + "=" + std::to_string(bytes.size()) + "\n";
    }
    return list;
}

std::string ReadFile(const fs::path& path) {
    // A file that can't be opened reads as an empty string, so a missing file shows up as a failed
    // comparison rather than an exception. It can't be told from an empty file this way; use
    // fs::exists where that matters.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are written out
    // before the next line of a test runs. An existing file is truncated, and binary mode keeps
    // lengths and digests equal to those in the list.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The updater against an HTTPS asset server on a loopback port, on a data folder of its own, out
// of develop mode with hot updates on, on the default (Android) platform. The update question is
// answered by `confirm`.
class VersionUpdateMgrTest : public BrixelTest::EngineSingletonFixture {
  public:
    // Initialisation follows the order in which the members are declared, not the order written
    // here: pki_ has to exist before peer_ takes its certificate and key. The certificate is made
    // for "localhost", which is why the tests build their addresses with that name and not with a
    // numeric one.
    VersionUpdateMgrTest()
        : pki_(BrixelTest::TestCertificates::Make({"localhost"}, {})),
          peer_([this](const LoopbackHttpPeer::Request& request) { return Serve(request); }, true,
                pki_.serverCertPem, pki_.serverKeyPem) {
        // The peer's certificate comes from the test's own authority, so the client needs that
        // authority's file before the first request or the TLS handshake would be refused.
        const std::string ca = (DataDir() / "ca.pem").string();
        BrixelTest::TestCertificates::WriteFile(ca, pki_.caPem);
        Net::HttpClient::SetCaFile(ca);
        // These switches are static and outlive the test, so the destructor has to put back each
        // one that is changed here or during a pass.
        AppConst::IsDevelopMode = false;
        AppConst::IsHotUpdateMode = true;
        AppConst::HasAssetPackage = true;
        baseUrl = peer_.Url("localhost", "/");
        // The hook reads baseUrl when it is called, not when it is set, so a test may assign
        // another address between passes.
        VersionUpdateMgr::AssetsWebUrlSource = [this] { return baseUrl; };
        VersionUpdateMgr::QuitGame = [this] { ++quits; };
        VersionUpdateMgr::AskUpdate = [this](const QuorelCore::AffirmUIData& question) {
            // The question is kept as "content|affirm|cancel", which lets one comparison cover the
            // text and both button labels.
            questions.push_back(question.contentInfo + "|" + question.affirmInfo + "|" +
                                question.cancelInfo);
            // The answer is given inside the call, without waiting for a frame. Set confirm before
            // RunPass, since it is read at this moment.
            confirm ? question.affirmFunc() : question.cancelFunc();
        };
        using QuorelCore::AppDispatcher;
        AppDispatcher::Instance()->AddListener(
            QuorelCore::AppMsg::UI_SetLoadingUIProgress,
            AppDispatcher::ListenerType::FromFunction([this](const QuorelCore::Payload& value) {
                // any_cast throws if the payload holds another type, so the listener also pins
                // progress to int32_t; an int64_t or a float would not be converted.
                progress.push_back(std::any_cast<int32_t>(value));
            }));
        AppDispatcher::Instance()->AddListener(
            QuorelCore::AppMsg::UI_SetLoadingUIInfo,
            AppDispatcher::ListenerType::FromFunction([this](const QuorelCore::Payload& value) {
                infos.push_back(std::any_cast<std::string>(value));
            }));
    }
    // The hooks and listeners capture this, so they are removed before the fixture goes away; one
    // left behind would call into a destroyed object from a later test.
    ~VersionUpdateMgrTest() override {
        QuorelCore::AppDispatcher::Instance()->Clear();
        Net::HttpClient::SetCaFile({});
        VersionUpdateMgr::AssetsWebUrlSource = nullptr;
        VersionUpdateMgr::QuitGame = nullptr;
        VersionUpdateMgr::AskUpdate = nullptr;
        AppConst::IsDevelopMode = true;
        AppConst::IsHotUpdateMode = false;
        // A pass without a shipped archive turns this flag off, so it is set back to true here
        // even though the constructor sets it as well.
        AppConst::HasAssetPackage = true;
        AppConst::IsReleaseApp = false;
    }

    LoopbackHttpPeer::Response Serve(const LoopbackHttpPeer::Request& request) {
        // served_ is shared between the peer's handler and the test body, so both sides take the
        // mutex. The response is copied out while the lock is held, and a target that was never
        // set answers 404.
        std::lock_guard lock(mutex_);
        auto found = served_.find(request.target);
        return found != served_.end() ? found->second : LoopbackHttpPeer::Response{404, "none"};
    }
    void ServeAt(const std::string& target, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        // Assignment replaces an earlier answer for the same target. The fault cases rely on this:
        // they first serve good assets and then overwrite one of them.
        served_[target] = {status, std::move(body)};
    }
    // The server's version file, file list and files.
    void ServeAssets(const std::string& version, const Files& files) {
        ServeAt("/version.txt", version);
        // The path contains platformName, so a test for another platform has to change that member
        // before it calls this, Ship or Install.
        ServeAt("/www/" + platformName + "/abfiles.txt", ListOf(files));
        for (const auto& [name, bytes] : files) {
            ServeAt("/www/" + platformName + "/" + name, bytes);
        }
    }
    // The server's address without its closing "/".
    std::string BareBase() const {
        std::string url = peer_.Url("localhost", "/");
        url.pop_back();
        return url;
    }
    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const LoopbackHttpPeer::Request& request : peer_.Requests()) {
            targets.push_back(request.target);
        }
        return targets;
    }

    fs::path Platform() const { return DataDir() / "www" / platformName; }
    fs::path Shipped() const { return ResourceDir() / "StreamingAssets"; }

    // An earlier pass's result in the data folder.
    void Install(const std::string& version, const Files& files) const {
        // Only the named files are written and nothing is deleted first, so a second Install in
        // one test leaves files from the first that it does not name.
        WriteFile(DataDir() / "version.txt", version);
        WriteFile(Platform() / "abfiles.txt", ListOf(files));
        for (const auto& [name, bytes] : files) {
            WriteFile(Platform() / name, bytes);
        }
    }
    // The shipped version file and the archive of the platform folder with its list.
    void Ship(const std::string& version, const Files& files) const {
        // The tree is built in a scratch folder outside the www folder the updater fills, so what
        // later appears under Platform() comes from the pass and not from this set-up.
        const fs::path folder = DataDir() / "pack" / "www";
        WriteFile(folder / platformName / "abfiles.txt", ListOf(files));
        for (const auto& [name, bytes] : files) {
            WriteFile(folder / platformName / name, bytes);
        }
        fs::create_directories(Shipped());
        // A failing ASSERT returns from this helper only, not from the calling test, which would
        // go on without a shipped version file.
        ASSERT_TRUE(QuorelCore::GZipHelper::ZipAll(folder, Shipped() / "www.zip"));
        fs::remove_all(DataDir() / "pack");
        WriteFile(Shipped() / "version.txt", version);
    }

    // One pass, until it completes, fails or quits.
    void RunPass() {
        VersionUpdateMgr* updater = VersionUpdateMgr::Instance();
        updater->StartUpProcess(QuorelCore::Action::FromFunction([this] { ++completions; }));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The counters are not reset between calls: after a pass that completed or quit, a second
        // RunPass in the same test would skip this wait. Running into the 20 second limit is not
        // reported here, so the caller has to assert how the pass ended.
        while (completions == 0 && quits == 0 && !updater->IsFailed() &&
               std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            // Requests take real time while frames are simulated, so the short sleep gives the
            // peer a chance to answer instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Two more frames let work already queued at the end of the pass run before the
        // assertions, so a late second completion or quit would still be counted.
        RunFrames(2);
    }

    bool ErrorNames(const std::string& part) const {
        for (const std::string& text :
             const_cast<VersionUpdateMgrTest*>(this)->Log().Texts(Engine::LogType::Error)) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Names of files under the data folder left by an unfinished write.
    std::vector<std::string> LeftDownloads() const {
        std::vector<std::string> left;
        // The search covers the whole data folder, not just the platform folder, so a temporary
        // file written elsewhere is found too.
        for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
            if (entry.path().string().ends_with(".download")) {
                left.push_back(entry.path().string());
            }
        }
        return left;
    }

    std::string baseUrl;
    // The platform folder's name: the engine's platform is Android unless a test sets another.
    std::string platformName = "Android";
    bool confirm = true;
    int completions = 0;
    int quits = 0;
    std::vector<std::string> questions;
    std::vector<int32_t> progress;
    std::vector<std::string> infos;

  private:
    BrixelTest::TestPki pki_;
    std::mutex mutex_;
    std::map<std::string, LoopbackHttpPeer::Response> served_;
    // Declared last so that it is built after the certificates, mutex and map it depends on and
    // destroyed before them. Moving it up would let the handler outlive the data it reads.
    LoopbackHttpPeer peer_;
};

TEST_F(VersionUpdateMgrTest, AFirstStartUnpacksTheShippedArchiveThenFetchesOnlyTheChangedFiles) {
    // The three server files cover the three outcomes: a.bytes is equal to the shipped one and is
    // skipped, sub/b.bytes has another digest, and c.bytes is not shipped at all.
    Ship("assets=1.0.1", {{"a.bytes", "alpha"}, {"sub/b.bytes", "beta"}});
    const Files server = {{"a.bytes", "alpha"}, {"sub/b.bytes", "beta2"}, {"c.bytes", "gamma"}};
    ServeAssets("assets=1.0.2", server);

    RunPass();

    EXPECT_EQ(1, completions);
    EXPECT_FALSE(VersionUpdateMgr::Instance()->IsFailed());
    // a.bytes is absent from the requests, which shows that the comparison ran against the list
    // unpacked from the archive. The two downloads follow the order of the server's list.
    EXPECT_EQ((std::vector<std::string>{"/version.txt", "/www/Android/abfiles.txt",
                                        "/www/Android/c.bytes", "/www/Android/sub/b.bytes"}),
              Targets());
    EXPECT_EQ("alpha", ReadFile(Platform() / "a.bytes"));
    EXPECT_EQ("beta2", ReadFile(Platform() / "sub/b.bytes"));
    EXPECT_EQ("gamma", ReadFile(Platform() / "c.bytes"));
    EXPECT_EQ(ListOf(server), ReadFile(Platform() / "abfiles.txt"));
    EXPECT_EQ("assets=1.0.2", ReadFile(DataDir() / "version.txt"));
    EXPECT_FALSE(fs::exists(DataDir() / "www.zip")) << "the copied archive is cleared";
    // The size is the sum of the files to fetch, "beta2" and "gamma" at 5 bytes each, not of the
    // whole list.
    EXPECT_EQ((std::vector<std::string>{"检测到有10B资源更新，是否更新？|更新|退出"}), questions);
    // After 5 and 10 the downloads share 79 points: one of two files gives 10 + 39.5, cut to 49,
    // and both give 10 + 79 = 89.
    EXPECT_EQ((std::vector<int32_t>{5, 10, 49, 89}), progress);
    for (const char* info : {"载入资源包...", "解压资源包...", "检测资源...", "资源更新中...",
                             "更新资源c.bytes 5B", "更新资源sub/b.bytes 5B"}) {
        EXPECT_NE(infos.end(), std::find(infos.begin(), infos.end(), info)) << info;
    }
    // After the update the local version in memory is the server's, split at its dots.
    EXPECT_EQ((std::vector<std::string>{"1", "0", "2"}), *AppConst::LocalAssetVersions);
    EXPECT_TRUE(LeftDownloads().empty());
    EXPECT_TRUE(Log().Has("[VersionUpdateMgr]Extract www.zip Inside Asset Complete Result : True"));
}

// Off Android the shipped archive and version file are read where they are, not copied first.
TEST_F(VersionUpdateMgrTest, OffAndroidTheShippedArchiveIsUnpackedInPlace) {
    // Platform and folder name are changed before Ship and ServeAssets, because both build their
    // paths from platformName.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    platformName = "Windows";
    Ship("assets=1.0.4", {{"a.bytes", "alpha"}});
    ServeAssets("assets=1.0.4", {{"a.bytes", "alpha"}});

    RunPass();

    EXPECT_EQ(1, completions);
    EXPECT_EQ("alpha", ReadFile(Platform() / "a.bytes"));
    EXPECT_EQ("assets=1.0.4", ReadFile(DataDir() / "version.txt"));
    // The shipped version equals the server's, so the pass ends after the version file. That
    // version must have been taken from the shipped file, since nothing was installed in the data
    // folder.
    EXPECT_EQ((std::vector<std::string>{"/version.txt"}), Targets());
    EXPECT_EQ((std::vector<int32_t>{5, 10}), progress);
    EXPECT_FALSE(Log().Has("[VersionUpdateMgr]Clear Android External AssetZip"));
    EXPECT_TRUE(fs::exists(Shipped() / "www.zip")) << "the shipped archive stays";
}

TEST_F(VersionUpdateMgrTest, AnEqualSmallVersionCompletesWithoutAskingForTheList) {
    Install("assets=1.0.3", {{"a.bytes", "alpha"}});
    // Only the third part is compared: 1.0.3 and 2.5.3 differ in the first two parts but both end
    // in 3, so the changed a.bytes is not noticed and the local version file keeps its text.
    ServeAssets("assets=2.5.3", {{"a.bytes", "changed"}});

    RunPass();

    EXPECT_EQ(1, completions);
    EXPECT_EQ((std::vector<std::string>{"/version.txt"}), Targets());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ("alpha", ReadFile(Platform() / "a.bytes"));
    EXPECT_EQ("assets=1.0.3", ReadFile(DataDir() / "version.txt"));
}

// Without a shipped archive the pass goes on without one and fetches every listed file; the bar
// moves by a quarter of 79 per file.
TEST_F(VersionUpdateMgrTest, WithoutAShippedArchiveEveryListedFileIsFetched) {
    const Files server = {
        {"1.bytes", "one"}, {"2.bytes", "two"}, {"3.bytes", "three"}, {"4.bytes", "four"}};
    ServeAssets("assets=1.0.1", server);

    RunPass();

    EXPECT_EQ(1, completions);
    // The flag was true at the start; the failed look-up of the archive turns it off.
    EXPECT_FALSE(AppConst::HasAssetPackage);
    EXPECT_TRUE(Log().HasContaining("[VersionUpdateMgr]Android Check Asset Package Error: "));
    // Each value is 10 + 79 * done / 4 with the fraction cut: 29.75, 49.5, 69.25 and 89. The 10
    // that a pass with an archive reports is absent here.
    EXPECT_EQ((std::vector<int32_t>{5, 29, 49, 69, 89}), progress);
    for (const auto& [name, bytes] : server) {
        EXPECT_EQ(bytes, ReadFile(Platform() / name)) << name;
    }
    EXPECT_EQ(ListOf(server), ReadFile(Platform() / "abfiles.txt"));
}

TEST_F(VersionUpdateMgrTest, CancellingTheQuestionQuitsWithoutDownloading) {
    Install("assets=1.0.1", {{"a.bytes", "alpha"}});
    ServeAssets("assets=1.0.2", {{"a.bytes", "alpha2"}});
    confirm = false;

    RunPass();

    EXPECT_EQ(1, quits);
    EXPECT_EQ(0, completions);
    // The list is fetched before the question because the question states the size of the update;
    // refusing it must stop the pass before the first file.
    EXPECT_EQ((std::vector<std::string>{"/version.txt", "/www/Android/abfiles.txt"}), Targets());
    EXPECT_EQ("alpha", ReadFile(Platform() / "a.bytes"));
    EXPECT_EQ("assets=1.0.1", ReadFile(DataDir() / "version.txt"));
}

TEST_F(VersionUpdateMgrTest, AnArchiveEntryLeavingTheDataFolderFailsThePassBeforeUnpacking) {
    fs::create_directories(Shipped());
    int error = 0;
    zip_t* archive = zip_open((Shipped() / "www.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(nullptr, archive);
    // The harmless entry comes first on purpose: if entries were checked one by one while
    // unpacking, a.bytes would already be on disk when the second is refused.
    for (const char* name : {"www/Android/a.bytes", "../escaped.txt"}) {
        // The last argument tells libzip not to free the buffer, which is a string literal. Once
        // zip_file_add succeeds, the archive owns the source, so the test must not free it.
        zip_source_t* source = zip_source_buffer(archive, "x", 1, 0);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
    }
    // libzip writes the file only on closing, so the archive does not exist for the updater before
    // this call.
    ASSERT_EQ(0, zip_close(archive));
    WriteFile(Shipped() / "version.txt", "assets=1.0.1");

    RunPass();

    EXPECT_TRUE(VersionUpdateMgr::Instance()->IsFailed());
    EXPECT_EQ(0, completions);
    EXPECT_TRUE(ErrorNames("../escaped.txt"));
    EXPECT_FALSE(fs::exists(DataDir() / "www" / "Android" / "a.bytes"));
    EXPECT_FALSE(fs::exists(DataDir().parent_path() / "escaped.txt"));
    // No request was made, so the refusal came before the pass turned to the server.
    EXPECT_TRUE(Targets().empty());
}

TEST_F(VersionUpdateMgrTest, ACleartextServerIsRefusedBeforeAnyRequest) {
    Install("assets=1.0.1", {{"a.bytes", "alpha"}});
    // Three addresses are refused alike: plain http, an empty one, and the peer's own https
    // address without its closing slash. Each pass has to end by failing, since the wait in
    // RunPass also looks at the completion and quit counters, which stay at 0.
    for (const std::string& url :
         {std::string("http://assets.example.com/"), std::string(), BareBase()}) {
        baseUrl = url;
        RunPass();
        EXPECT_TRUE(VersionUpdateMgr::Instance()->IsFailed()) << url;
        EXPECT_TRUE(Targets().empty()) << url;
    }
    EXPECT_TRUE(ErrorNames("http://assets.example.com/"));
    EXPECT_EQ(0, completions);
}

// The updater fills the folder the bundle road reads: bundles it downloads load by name.
TEST_F(VersionUpdateMgrTest, DownloadedBundlesAreWhatTheBundleRoadLoads) {
    // An empty installed list makes every server file count as missing, so all three bundles are
    // downloaded.
    Install("assets=1.0.1", {});
    // The manifest says that prefab/common.bytes depends on atlas/common.bytes. It travels in a
    // bundle named after the platform folder, "Android", and is listed and downloaded like the
    // other files.
    const std::string manifest = Engine::AssetBundleManifest::Write(
        {{"prefab/common.bytes", {"atlas/common.bytes"}}, {"atlas/common.bytes", {}}});
    ServeAssets(
        "assets=1.0.2",
        {{"Android", Engine::AssetBundle::Write({{"AssetBundleManifest", manifest}})},
         {"prefab/common.bytes", Engine::AssetBundle::Write({{"Prefab/Common/Btn.txt", "button"}})},
         {"atlas/common.bytes",
          Engine::AssetBundle::Write({{"Atlas/Common/Icons.txt", "icons"}})}});

    RunPass();
    // Fatal on purpose: without a completed pass the loader below would be looking for bundles
    // that are not there.
    ASSERT_EQ(1, completions);

    QuorelCore::AssetBundleMgr::Instance()->InitAssetBundle(QuorelCore::Action());
    // The request uses capitals and no file extension for the asset, while the bundle was stored
    // under a lowercase name; the load has to bridge both.
    auto text = QuorelCore::AssetBundleLoader::Instance()->SyncLoadTextAsset("Prefab/Common.bytes",
                                                                             "Prefab/Common/Btn");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("button", text->text);
    // The atlas was never asked for by name, so its single reference comes from the manifest's
    // dependency. at() throws if the bundle was not loaded at all.
    EXPECT_EQ(1, QuorelCore::AssetBundleMgr::Instance()
                     ->loadedABItemDic.at("atlas/common.bytes")
                     ->Referenced);
}

// One spoiled server answer and the traces it must leave. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct FaultCase {
    const char* name;
    // Changes the good server (version 1.0.2; a.bytes and b.bytes changed) into a faulty one.
    std::function<void(VersionUpdateMgrTest&)> fault;
    // A part of the error log line that names what was refused.
    std::string named;
    // a.bytes was replaced before the fault came.
    bool firstReplaced = false;
};

// GoogleTest finds this overload by argument lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class VersionUpdateFaultTest : public VersionUpdateMgrTest,
                               public ::testing::WithParamInterface<FaultCase> {};

// Both files differ between the two sets, so a correct pass would download a.bytes and then
// b.bytes. That order is what lets a case fail on the second file after the first was replaced.
const Files kInstalled = {{"a.bytes", "alpha"}, {"b.bytes", "beta"}};
const Files kServer = {{"a.bytes", "alpha2"}, {"b.bytes", "beta2"}};

std::string LineWith(const std::string& name, const std::string& md5, const std::string& length) {
    return "a.bytes=" + Md5("alpha2") + "=6\n" + name + "=" + md5 + "=" + length + "\n";
}

// Every faulty answer ends the pass through its failure road, naming what it refused, and leaves
// the file list and the version file as they were, with no half-written file.
TEST_P(VersionUpdateFaultTest, EndsThroughTheFailureRoadKeepingTheInstalledState) {
    Install("assets=1.0.1", kInstalled);
    ServeAssets("assets=1.0.2", kServer);
    // The fault has to come after ServeAssets, which would otherwise overwrite it with the good
    // answer.
    GetParam().fault(*this);

    RunPass();

    EXPECT_TRUE(VersionUpdateMgr::Instance()->IsFailed());
    EXPECT_EQ(0, completions);
    EXPECT_TRUE(ErrorNames(GetParam().named)) << GetParam().named;
    EXPECT_TRUE(Log().HasContaining("[VersionUpdateMgr]WebRequest Failed: "));
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ("下载失败，请检查网络状态。", infos.back());
    // The old list and version stay even when a.bytes was already replaced. With 1.0.1 still on
    // disk, the next start differs from the server's 1.0.2 again and does not take the half-done
    // update for a finished one.
    EXPECT_EQ(ListOf(kInstalled), ReadFile(Platform() / "abfiles.txt"));
    EXPECT_EQ("assets=1.0.1", ReadFile(DataDir() / "version.txt"));
    EXPECT_EQ(GetParam().firstReplaced ? "alpha2" : "alpha", ReadFile(Platform() / "a.bytes"));
    EXPECT_EQ("beta", ReadFile(Platform() / "b.bytes"));
    EXPECT_TRUE(LeftDownloads().empty());
    // This is where "../../evil.bytes" would land when joined to the www/Android folder: two
    // levels up, in the data folder itself.
    EXPECT_FALSE(fs::exists(DataDir() / "evil.bytes"));
}

const std::string kList = "/www/Android/abfiles.txt";
// A well-formed digest for lines whose name or length is the bad part, so that the digest can't be
// the reason for the refusal.
const std::string kGoodMd5 = Md5("x");

INSTANTIATE_TEST_SUITE_P(
    BadInput, VersionUpdateFaultTest,
    ::testing::Values(
        FaultCase{"VersionMissing", [](auto& t) { t.ServeAt("/version.txt", "gone", 404); },
                  "version.txt"},
        FaultCase{"VersionEmpty", [](auto& t) { t.ServeAt("/version.txt", " \n"); }, "version.txt"},
        FaultCase{"VersionWithoutName", [](auto& t) { t.ServeAt("/version.txt", "1.0.2"); },
                  "version.txt"},
        FaultCase{"VersionTwoParts", [](auto& t) { t.ServeAt("/version.txt", "assets=1.2"); },
                  "version.txt"},
        FaultCase{
            "VersionTooLong",
            [](auto& t) { t.ServeAt("/version.txt", "assets=1.0." + std::string(2000, '2')); },
            "version.txt"},
        FaultCase{"ListFailing", [](auto& t) { t.ServeAt(kList, "oops", 500); }, "abfiles.txt"},
        FaultCase{"ListEmpty", [](auto& t) { t.ServeAt(kList, "\n \n"); }, "abfiles.txt"},
        FaultCase{"ListTooLong",
                  [](auto& t) { t.ServeAt(kList, std::string(5u * 1024u * 1024u, 'a')); },
                  "abfiles.txt"},
        FaultCase{"ListLineMissingField",
                  [](auto& t) { t.ServeAt(kList, "a.bytes=" + Md5("alpha2") + "\n"); },
                  "abfiles.txt line 1"},
        FaultCase{"ListNegativeLength",
                  [](auto& t) { t.ServeAt(kList, LineWith("b.bytes", kGoodMd5, "-5")); },
                  "abfiles.txt line 2"},
        FaultCase{"ListLengthNotANumber",
                  [](auto& t) { t.ServeAt(kList, LineWith("b.bytes", kGoodMd5, "5x")); },
                  "abfiles.txt line 2"},
        FaultCase{"ListBadMd5",
                  [](auto& t) { t.ServeAt(kList, LineWith("b.bytes", "not-an-md5", "1")); },
                  "abfiles.txt line 2"},
        FaultCase{"ListParentName",
                  [](auto& t) { t.ServeAt(kList, LineWith("../../evil.bytes", kGoodMd5, "1")); },
                  "abfiles.txt line 2"},
        FaultCase{"ListAbsoluteName",
                  [](auto& t) { t.ServeAt(kList, LineWith("/tmp/evil.bytes", kGoodMd5, "1")); },
                  "abfiles.txt line 2"},
        FaultCase{"ListBackslashName",
                  [](auto& t) { t.ServeAt(kList, LineWith("..\\evil.bytes", kGoodMd5, "1")); },
                  "abfiles.txt line 2"},
        FaultCase{
            "ListNulName",
            [](auto& t) { t.ServeAt(kList, LineWith(std::string("b\0.bytes", 8), kGoodMd5, "1")); },
            "abfiles.txt line 2"},
        FaultCase{"ListRepeatedName",
                  [](auto& t) { t.ServeAt(kList, LineWith("a.bytes", kGoodMd5, "1")); },
                  "abfiles.txt line 2"},
        FaultCase{"DownloadTruncated", [](auto& t) { t.ServeAt("/www/Android/a.bytes", "alph"); },
                  "a.bytes"},
        FaultCase{"DownloadOversized",
                  [](auto& t) { t.ServeAt("/www/Android/a.bytes", "alpha22"); }, "a.bytes"},
        FaultCase{"DownloadWrongMd5", [](auto& t) { t.ServeAt("/www/Android/a.bytes", "alpha3"); },
                  "a.bytes"},
        FaultCase{"SecondDownloadMissing",
                  [](auto& t) { t.ServeAt("/www/Android/b.bytes", "gone", 404); }, "b.bytes",
                  true}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(VersionUpdateMgrTextTest, FileSizesReadInBytesKilobytesRoundedUpAndMegabytesRoundedDown) {
    // The rounding differs by unit: 1025 bytes go up to 2K, but one byte short of 3 MiB goes down
    // to 2M. Just below 1 MiB the text is 1024K, and there is no larger unit than M. The LL keeps
    // the last product, above the range of a 32-bit int, from overflowing.
    const std::vector<std::pair<int64_t, std::string>> cases = {{0, "0B"},
                                                                {1023, "1023B"},
                                                                {1024, "1K"},
                                                                {1025, "2K"},
                                                                {1048575, "1024K"},
                                                                {1048576, "1M"},
                                                                {3 * 1048576 - 1, "2M"},
                                                                {5LL * 1024 * 1048576, "5120M"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(text, VersionUpdateMgr::GetFileSizeInfo(bytes)) << bytes;
    }
}

TEST(VersionUpdateMgrTextTest, AVersionLineNeedsANameAndThreeParts) {
    using Parts = std::optional<std::vector<std::string>>;
    // The name ends at the first "=", so "a=b=1.2.3" leaves "b=1" as its first part. Blanks around
    // name and value are dropped, the parts need not be numbers, and a second line makes the text
    // invalid.
    const std::vector<std::pair<std::string, Parts>> cases = {
        {"assets=1.2.3", Parts({"1", "2", "3"})},
        {"  v = 1.2.x \r\n", Parts({"1", "2", "x"})},
        {"a=b=1.2.3", Parts({"b=1", "2", "3"})},
        {"1.2.3", std::nullopt},
        {"v=1.2", std::nullopt},
        {"v=1.2.3.4", std::nullopt},
        {"", std::nullopt},
        {"v=1.2.3\nw=1.2.4", std::nullopt},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(parts, VersionUpdateMgr::GetVersionData(text)) << text;
    }
    // The small version is the third part, and one that is not a number counts as 0 instead of
    // failing.
    EXPECT_EQ(0, QuorelCore::VersionMgr::GetSmallVersion({"1", "2", "x"}));
    EXPECT_EQ(3, QuorelCore::VersionMgr::GetSmallVersion({"1", "2", "3"}));
}

TEST(VersionUpdateMgrTextTest, ListedFilesAreThoseMissingLocallyOrWithAnotherMd5) {
    const std::string md5a = Md5("a");
    const std::string md5b = Md5("b");
    std::string upper = md5a;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    const std::vector<std::string> server = {"a.bytes=" + md5a + "=1", "b.bytes=" + md5b + "=1",
                                             "c/d.bytes=" + md5b + "=1"};
    // The local list is read leniently: an uppercase digest equals the lowercase one, a line
    // without its length still counts, and "broken" is passed over. So a.bytes is up to date,
    // b.bytes has another digest and c/d.bytes is missing.
    const std::vector<std::string> local = {"a.bytes=" + upper + "=1", "b.bytes=" + md5a, "broken"};
    auto datas = VersionUpdateMgr::GetUpdateFileDatas("https://h/www/Android/",
                                                      "/data/www/Android/", server, &local);
    ASSERT_TRUE(datas.has_value());
    ASSERT_EQ(2u, datas->size());
    EXPECT_EQ("b.bytes", (*datas)[0].abName);
    EXPECT_EQ("c/d.bytes", (*datas)[1].abName);
    EXPECT_EQ(md5b, (*datas)[1].md5);
    EXPECT_EQ(1, (*datas)[1].length);
    EXPECT_EQ("https://h/www/Android/", (*datas)[1].downServUrl);
    EXPECT_EQ("/data/www/Android/", (*datas)[1].saveLoaclPath);
    // A null local list means nothing is installed, so all three server files are returned.
    auto all = VersionUpdateMgr::GetUpdateFileDatas("u", "/data/", server, nullptr);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(3u, all->size());
}

// A release build whose stored install code is neither 1 nor the current one starts from a clean
// platform folder.
TEST_F(VersionUpdateMgrTest, AReleaseInstallOfAnotherBuildClearsTheInstalledAssets) {
    struct Case {
        std::string stored;
        bool cleared;
        const char* line;
    };
    AppConst::IsReleaseApp = true;
    QuorelCore::VersionMgr::Instance()->BundleVersionCode = 7;
    // With the current code at 7, "3" and the unreadable "junk" clear the assets, while "1" and
    // "7" keep them. A null line means that no log text is checked for that case.
    for (const Case& c : {Case{"3", true, "[VersionUpdateMgr]覆盖安装不同包"},
                          Case{"1", false, "[VersionUpdateMgr]首次安装包"},
                          Case{"7", false, nullptr}, Case{"junk", true, nullptr}}) {
        // Each round installs again because the one before may have cleared the folder, and it
        // overwrites the stored code, which every round leaves at 7.
        Install("assets=1.0.1", kInstalled);
        QuorelCore::PrefsUtil::WriteString(
            QuorelCore::PrefsKeys::VersionUpdateMgr_beforeInstallCode, c.stored);
        VersionUpdateMgr* updater = VersionUpdateMgr::Instance();
        updater->Init(QuorelCore::Action());
        // Called directly after Init, so this step is tested without a server or a full pass.
        updater->HandleInstallApkProcess();
        EXPECT_EQ(c.cleared, !fs::exists(Platform() / "a.bytes")) << c.stored;
        EXPECT_EQ(c.cleared, !fs::exists(DataDir() / "version.txt")) << c.stored;
        // The folder itself must exist in both outcomes; clearing empties it but leaves a place
        // for later downloads.
        EXPECT_TRUE(fs::is_directory(Platform())) << c.stored;
        EXPECT_EQ("7", QuorelCore::PrefsUtil::ReadString(
                           QuorelCore::PrefsKeys::VersionUpdateMgr_beforeInstallCode))
            << c.stored;
        if (c.line != nullptr) {
            EXPECT_TRUE(Log().Has(c.line)) << c.stored;
        }
    }
    EXPECT_TRUE(Log().Has("[VersionUpdateMgr]InstallApkInfo:BeforeCode:3 CurrCode:7"));
}

}  // namespace
