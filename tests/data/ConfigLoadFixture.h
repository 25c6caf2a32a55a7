/*
 * Sets up a small, controlled configuration world: fake tables that load through the real
 * ConfigMgr, documents written to disk in the real encodings, and a record of the messages sent.
 * The constructor resets the global settings, registers the tables and subscribes; a test then
 * writes documents, sets switches and starts a load. During the load the tables keep their rows
 * and the path these came from, while the listeners note events and the state at that moment.
 * Keys, versions, the registry and the dispatcher are shared by the whole process, so the
 * destructor clears the managers again.
 */
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "data/config/ConfigMgr.h"
#include "data/config/JsonConfigParser.h"
#include "data/config/PathConst.h"
#include "net/WSNetMgr.h"
#include "net/WSNetState.h"
#include "support/EngineFixture.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// JsonFields tells the codec which JSON names fill which members. A row may leave out name: the
// broken-row cases use {"id":1} as a valid first row and expect the error only at the second.
struct FakeRow {
    int32_t id = 0;
    std::string name;
    static constexpr auto JsonFields =
        QuorelCore::FieldList{BRIXEL_JSON_FIELD(FakeRow, id), BRIXEL_JSON_FIELD(FakeRow, name)};
};

// A design table of fake rows that loads through the configuration loader as
// a real table does.
class FakeTable : public QuorelCore::Data::IVOModel {
  public:
    FakeTable(std::string name, QuorelCore::Data::VOIdentifyType type)
        : name(std::move(name)), type(type) {}

    // Counts the call before loading, so a load that fails is counted too. An initCount of 0
    // therefore proves that the manager did not reach this table at all.
    void Init() override {
        ++initCount;
        const bool isLocal = type == QuorelCore::Data::VOIdentifyType::Local;
        // Paths are given without an extension, while the files written to disk end in .bytes.
        // Types Client and All both take the client path; only Local differs.
        const std::string path =
            isLocal ? "Data/Config/Local_Config"
                    : "Data/Config/Client_" + QuorelCore::AppConst::ConfigInternalVersion;
        // The loader picks this table's part out of the document and hands it to the callback. An
        // exception thrown in here is turned into an error line with the table's name and ends the
        // category.
        QuorelCore::ConfigMgr::LoadTable(path, name, isLocal, [this, isLocal](const auto& json) {
            if (failInRead) {
                throw std::out_of_range("row check went wrong");
            }
            rows = QuorelCore::JsonCodec::Read<std::vector<FakeRow>>(json);
            // The path has to be copied now, while the document is held; once the category
            // completes, these accessors return null. It shows afterwards whether a server file or
            // the built-in document supplied the rows.
            const auto* data = isLocal ? QuorelCore::JsonConfigParser::LocalConfigData()
                                       : QuorelCore::JsonConfigParser::ClientConfigData();
            documentPath = data->assetPath;
        });
    }
    QuorelCore::Data::VOIdentifyType GetIdentifyType() const override { return type; }
    void ReleaseAsset() override { ++releaseCount; }
    void Dispose() override { disposed = true; }

    std::string name;
    QuorelCore::Data::VOIdentifyType type;
    std::vector<FakeRow> rows;
    // The path of the document the rows came from.
    std::string documentPath;
    int initCount = 0;
    int releaseCount = 0;
    bool disposed = false;
    // The table's own reading fails with something other than a JsonError.
    bool failInRead = false;
};

// Two local tables and three client tables registered with ConfigMgr, the
// documents that hold them, and a record of the configuration messages.
class ConfigLoadFixture : public EngineFixture {
  protected:
    static constexpr const char* LocalAsset = "Data/Config/Local_Config.bytes";
    // Key and vector are 16 characters each, which fits a 128-bit AES key and one cipher block.
    static constexpr const char* TestKey = "K1234567890abcde";
    static constexpr const char* TestVector = "V1234567890abcde";

    // Sets every switch and version the tests depend on, so that a value left by an earlier test
    // in the same process cannot decide which document is read.
    ConfigLoadFixture() {
        using QuorelCore::Data::VOIdentifyType;
        QuorelCore::EncryptConst::SetAES_Key(TestKey);
        QuorelCore::EncryptConst::SetAES_IVector(TestVector);
        QuorelCore::AppConst::ConfigInternalVersion = "20210531173544";
        QuorelCore::AppConst::ConfigServerVersion.clear();
        QuorelCore::AppConst::ConfigHash.clear();
        QuorelCore::AppConst::IsConfigRollback = false;
        QuorelCore::AppConst::IsConfigAdvanceInit = false;
        // The categories are interleaved on purpose in registration order: C1, L1, C2, L2, C3. A
        // load has to select by type, so the local pass takes L1 then L2 and the client pass C1,
        // C2, C3, with All counted as client.
        tables.push_back(std::make_unique<FakeTable>("C1", VOIdentifyType::All));
        tables.push_back(std::make_unique<FakeTable>("L1", VOIdentifyType::Local));
        tables.push_back(std::make_unique<FakeTable>("C2", VOIdentifyType::Client));
        tables.push_back(std::make_unique<FakeTable>("L2", VOIdentifyType::Local));
        tables.push_back(std::make_unique<FakeTable>("C3", VOIdentifyType::All));
        for (const auto& table : tables) {
            // The manager gets a raw pointer while the fixture keeps ownership, so the tables must
            // outlive their registration.
            Mgr()->AddConfigVOModel(table->name, table.get());
        }
        Listen(QuorelCore::AppMsg::System_LocalConfigInitComplete, "local");
        Listen(QuorelCore::AppMsg::System_ConfigInitComplete, "client");
        Listen(QuorelCore::AppMsg::System_ConfigInitError, "error");
        QuorelCore::AppDispatcher::Instance()->AddListener(
            QuorelCore::AppMsg::Net_StateUpdate,
            QuorelCore::Listener<std::any>::FromFunction([this](const std::any& state) {
                // The cast throws std::bad_any_cast if the message carries another type, so the
                // payload type is checked along with the value.
                states.push_back(std::any_cast<QuorelCore::WSNetState>(state));
            }));
    }

    // CTest runs each test in a process of its own; this keeps a whole
    // executable run clean as well.
    ~ConfigLoadFixture() override {
        // Dispose calls into the registered tables. They are still alive here because members are
        // destroyed only after the destructor's body has run.
        Mgr()->Dispose();
        QuorelCore::AppDispatcher::Instance()->Dispose();
        QuorelCore::WSNetMgr::Instance()->Dispose();
        QuorelCore::JsonConfigParser::ReleaseLocalConfigJson();
        QuorelCore::JsonConfigParser::ReleaseClientConfigJson();
        QuorelCore::AppFacade_Frame::WebSocketUrls.clear();
    }

    static QuorelCore::ConfigMgr* Mgr() { return QuorelCore::ConfigMgr::Instance(); }
    FakeTable& Table(const std::string& name) const {
        for (const auto& table : tables) {
            if (table->name == name) {
                return *table;
            }
        }
        // Throws on an unknown name, so a misspelt table stops the test instead of yielding a null
        // reference.
        throw std::out_of_range(name);
    }

    // Rows("L1") gives ids 1 and 2 with the names "L1-a" and "L1-b".
    static QuorelCore::Json Rows(const std::string& tag) {
        return QuorelCore::Json::array(
            {{{"id", 1}, {"name", tag + "-a"}}, {{"id", 2}, {"name", tag + "-b"}}});
    }
    static QuorelCore::Json LocalDocument() { return {{"L1", Rows("L1")}, {"L2", Rows("L2")}}; }
    // The client tables' rows, tagged so that the source can be told apart.
    static QuorelCore::Json ClientDocument(const std::string& source = "built-in") {
        return {{"C1", Rows(source)}, {"C2", Rows(source)}, {"C3", Rows(source)}};
    }
    // Enciphers with the key in force at the time of the call, so a test that wants a foreign key
    // has to switch it around this call.
    static std::string Encode(const QuorelCore::Json& document) {
        return QuorelCore::JsonConfigParser::EncodeDocument(
            QuorelCore::SerializeUtil::Dump(document));
    }

    void WriteLocal(const std::string& text) const { WriteResource(LocalAsset, text); }
    void WriteBuiltInClient(const std::string& text) const {
        WriteResource("Data/Config/Client_20210531173544.bytes", text);
    }
    // The server configuration as the login flow stores it, named "W" + hash.
    std::string WriteServerFile(const std::string& hash, const std::string& text) const {
        // Hash "abc" gives Wabc.bytes in the server configuration directory. The full path is
        // returned because the loader reports it as the asset path of a server file.
        const std::string path = QuorelCore::PathConst::WssConfigDir() + "W" + hash + ".bytes";
        std::filesystem::create_directories(QuorelCore::PathConst::WssConfigDir());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Server files have an encoding of their own; text from Encode belongs only in the built-in
    // documents.
    static std::string EncryptForServerFile(const QuorelCore::Json& document) {
        return QuorelCore::JsonEncryptUtil::EncryptString(
            "", QuorelCore::SerializeUtil::Dump(document), "");
    }
    // As the login flow leaves it once it has stored a server configuration.
    static void UseServerConfig(const std::string& hash) {
        QuorelCore::AppConst::ConfigServerVersion = "W" + hash;
        QuorelCore::AppConst::ConfigHash = hash;
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Requires all three tables to hold two rows with the given tag, so a category filled partly
    // from one source and partly from another gives false.
    bool AllClientRowsFrom(const std::string& source) const {
        for (const char* name : {"C1", "C2", "C3"}) {
            const FakeTable& table = Table(name);
            if (table.rows.size() != 2 || table.rows[0].name != source + "-a") {
                return false;
            }
        }
        return true;
    }

    std::vector<std::unique_ptr<FakeTable>> tables;
    std::vector<std::string> events;
    std::vector<QuorelCore::WSNetState> states;
    // What held when the completion messages went out.
    bool localDocumentGoneAtComplete = false;
    bool clientDocumentGoneAtComplete = false;
    bool modulesReadBeforeComplete = false;

  private:
    // The state is sampled inside the handler because its value at that instant is the point: a
    // check after the load returned could not tell whether the document was dropped, or the
    // modules had read, before or after the message.
    void Listen(uint32_t id, std::string event) {
        QuorelCore::AppDispatcher::Instance()->AddListener(
            id, QuorelCore::Listener<std::any>::FromFunction([this, event](const std::any&) {
                events.push_back(event);
                if (event == "local") {
                    localDocumentGoneAtComplete =
                        QuorelCore::JsonConfigParser::LocalConfigData() == nullptr;
                } else if (event == "client") {
                    clientDocumentGoneAtComplete =
                        QuorelCore::JsonConfigParser::ClientConfigData() == nullptr;
                    modulesReadBeforeComplete = Log().Has("[ModuleMgr]AllModuleReadData");
                }
            }));
    }
};

}  // namespace BrixelTest
