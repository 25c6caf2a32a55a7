/*
 * Runs one connection attempt at a time through an interchangeable strategy and keeps a bounded
 * history of results for each server URL. Connection leads to StartAttempt, which retires the
 * previous strategy, loads the stored history when none is in memory and picks the next strategy.
 * The strategy then calls back through OnSuccess or OnFail, passing itself so that a replaced one
 * can be told apart. A successful socket gets close handlers, and a drop of the current socket
 * lowers its URL's score and sets isDropped, which the next attempt reads. The strategies and the
 * drop handler share datas, and SetWeight writes it back to the preference store.
 */
#include "net/WSNetProxyMgr.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/prefs/PrefsUtil.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Time.h"
#include "net/RotationConnection.h"
#include "net/SimultaneouslyConnection.h"
#include "net/WSNetMgr.h"
#include "util/json/JsonFwd.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// One entry of the stored history; null when it lacks its URL or results.
std::optional<ConnectionData> DataFromJson(const Json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    const auto url = value.find("url");
    const auto sort = value.find("sort");
    if (url == value.end() || !url->is_string() || url->get<std::string>().empty() ||
        sort == value.end() || !sort->is_array()) {
        return std::nullopt;
    }
    ConnectionData data;
    data.url = url->get<std::string>();
    // A missing or null idx keeps the default of ConnectionData. A value of the wrong kind, here
    // or among the results, throws out of this function, and LoadDatas then gives up the whole
    // history rather than this one entry.
    if (const auto idx = value.find("idx"); idx != value.end() && !idx->is_null()) {
        data.idx = idx->get<int>();
    }
    for (const Json& result : *sort) {
        data.sort.push_back(result.get<int>());
    }
    return data;
}

}  // namespace

void WSNetProxyMgr::Connection(const std::vector<std::string>& urls, Completion completion) {
    if (!hasConfigs_) {
        hasConfigs_ = true;
        for (const std::string& url : urls) {
            configs.push_back({url, 0});
        }
        connectionSuccess = std::move(completion);
    }
    // Every call starts an attempt, also one whose arguments were ignored because the first call
    // had already fixed them.
    StartAttempt();
}

void WSNetProxyMgr::StartAttempt() {
    // Cleared first, so that a late close of the previous socket no longer counts as current in
    // OnDrop and neither lowers a score nor sets isDropped.
    currWebSocket = nullptr;
    Retire();
    if (!datas) {
        LoadDatas();
    }
    // With the last all-at-once attempt at 1000 s, a reconnect after a drop at 1200 s rotates,
    // since 200 is not above 300, while one at 1301 s opens all URLs again. Exactly 300 s still
    // rotates. Without a drop, every attempt after the first rotates.
    const float now = Engine::Time::ScaledTime();
    const bool allAtOnce =
        isFirst || (isDropped && now - lastSimultaneouslyTime > intervalSimultanouslyTime);
    // LoadDatas leaves the history null when nothing is stored. An empty list takes its place, so
    // the next attempt does not read the store again.
    if (!datas) {
        datas.emplace();
    }
    // The new strategy has to be in connectionBehavior before its Connection() runs, because
    // reports are accepted only from the strategy held there.
    if (allAtOnce) {
        connectionBehavior = std::make_shared<SimultaneouslyConnection>(this);
        lastSimultaneouslyTime = now;
    } else {
        connectionBehavior = std::make_shared<RotationConnection>(this);
    }
    // Cleared before the strategy runs, so an attempt started from inside its report already
    // counts as a later one.
    isFirst = false;
    // Held for the call: a report inside it may start the next attempt.
    std::shared_ptr<ConnectionBehavior> strategy = connectionBehavior;
    strategy->Connection();
}

// With no current strategy left, any later report is ignored and the completion is not called for
// this attempt. The socket in currWebSocket is left as it is.
void WSNetProxyMgr::Stop() {
    Retire();
}

void WSNetProxyMgr::Retire() {
    if (connectionBehavior) {
        connectionBehavior->Stop();
        retired_.push_back(std::move(connectionBehavior));
        connectionBehavior = nullptr;
    }
    // Those that can no longer report go in the next frame, never inside one
    // of their own sockets' events.
    auto finished = std::stable_partition(retired_.begin(), retired_.end(),
                                          [](const auto& s) { return !s->IsFinished(); });
    // The partition moved the finished strategies to the tail. With A finished, B running and C
    // finished, the list becomes B, A, C and `finished` points at A, so A and C are moved out and
    // B stays.
    if (finished != retired_.end()) {
        std::vector<std::shared_ptr<ConnectionBehavior>> done(
            std::make_move_iterator(finished), std::make_move_iterator(retired_.end()));
        retired_.erase(finished, retired_.end());
        // The posted function has an empty body on purpose: its capture holds the references given
        // up here, and they are released when the queue destroys the function.
        Engine::MainThreadQueue::Post([done = std::move(done)] {});
    }
}

void WSNetProxyMgr::LoadDatas() {
    const std::string text = PrefsUtil::ReadString(PrefsKey);
    if (text.empty()) {
        return;
    }
    // Entries collect in a local list that replaces datas only after the whole text was read, so
    // an exception halfway leaves an empty history and not a partial one. A tree that is not an
    // object also gives an empty history.
    try {
        const Json tree = SerializeUtil::Parse(text);
        std::vector<ConnectionData> loaded;
        if (tree.is_object()) {
            for (const auto& [key, value] : tree.items()) {
                if (std::optional<ConnectionData> data = DataFromJson(value)) {
                    loaded.push_back(std::move(*data));
                }
            }
        }
        datas = std::move(loaded);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("加载连接数据出错:") + e.what());
        datas.emplace();
    }
}

void WSNetProxyMgr::SaveDatas() const {
    Json tree = Json::object();
    for (const ConnectionData& data : datas.value_or(std::vector<ConnectionData>{})) {
        // Each element is a pair that starts with a string, so the braces build a JSON object, the
        // shape DataFromJson reads. The entry is keyed by its URL, but loading takes the URL from
        // inside the entry and ignores the key.
        tree[data.url] = Json{{"url", data.url}, {"idx", data.idx}, {"sort", data.sort}};
    }
    const std::string text = SerializeUtil::Dump(tree);
    LogUtil::Log("[WSNetProxyMgr]保存:" + text);
    PrefsUtil::WriteString(PrefsKey, text);
}

// The pointer refers into datas and becomes invalid when AddData appends a new URL or the list is
// replaced.
const ConnectionData* WSNetProxyMgr::FindData(const std::string& url) const {
    if (!datas) {
        return nullptr;
    }
    auto found = std::find_if(datas->begin(), datas->end(),
                              [&url](const ConnectionData& data) { return data.url == url; });
    return found != datas->end() ? &*found : nullptr;
}

// Keeps the newest CacheDataCnt results. idx counts the results dropped from the front, so sort[k]
// is result number idx + k counted from zero. The eleventh result on a full list with idx 0
// removes the oldest, leaving ten values and idx 1. The returned reference holds only until datas
// grows.
ConnectionData& WSNetProxyMgr::AddData(const std::string& url, int value) {
    if (!datas) {
        datas.emplace();
    }
    auto found = std::find_if(datas->begin(), datas->end(),
                              [&url](const ConnectionData& data) { return data.url == url; });
    if (found == datas->end()) {
        datas->push_back({url, 0, {}});
        found = datas->end() - 1;
    }
    found->sort.push_back(value);
    if (found->sort.size() > static_cast<std::size_t>(CacheDataCnt)) {
        found->sort.erase(found->sort.begin());
        ++found->idx;
    }
    return *found;
}

void WSNetProxyMgr::SetWeight(int position, const std::string& url, int value) {
    ConnectionData* data = const_cast<ConnectionData*>(FindData(url));
    // A URL without a history is ignored and nothing is saved; only AddData creates one.
    if (data == nullptr) {
        return;
    }
    if (position < 0) {
        LogUtil::Log("[WSNetProxyMgr]新增分值:" + url + "," + std::to_string(value));
        AddData(url, value);
    } else {
        // Turns the absolute position into an index of the kept window. With idx 3 and ten values,
        // position 8 gives 8 - 3 - 1 = 4, the fifth value, and position 3 gives -1, a result that
        // has already been pushed out. Right after AddData, idx + sort.size() is the position of
        // the value just added.
        const int i = position - data->idx - 1;
        if (i < 0 || i >= static_cast<int>(data->sort.size())) {
            LogUtil::Log("[WSNetProxyMgr]设置分值竟然不在范围内 idx:" + std::to_string(i));
        } else if (data->sort[i] == value) {
            // An unchanged value skips the write to the preference store.
            return;
        } else {
            data->sort[i] = value;
            LogUtil::Log("[WSNetProxyMgr]设置分值,url:" + url + ",weight:" + std::to_string(value) +
                         "," + std::to_string(data->sort[i]) + "idx:" + std::to_string(i) +
                         ",count:" + std::to_string(data->sort.size()));
        }
    }
    SaveDatas();
}

void WSNetProxyMgr::OnSuccess(const ConnectionBehavior* strategy, SocketPtr socket) {
    if (strategy == nullptr || strategy != connectionBehavior.get() || !socket) {
        return;
    }
    // From here on only a new drop can make a later attempt open all URLs at once.
    isDropped = false;
    // Set before the handlers and the completion, so that a close raised while the completion runs
    // is recognised as the current socket's.
    currWebSocket = socket;
    // The socket may outlive this manager: the handlers check that it is still there.
    std::weak_ptr<WSNetProxyMgr*> life = life_;
    socket->AddNormalCloseHandler([life](WebSocketProxy& s) {
        if (auto self = life.lock()) {
            (*self)->OnNormalClose(s);
        }
    });
    socket->AddCloseHandler([life](WebSocket& s, std::uint16_t code, const std::string& message) {
        if (auto self = life.lock()) {
            (*self)->OnDrop(s, code, message);
        }
    });
    if (WSNetMgr::IsDisplayLog()) {
        LogUtil::Log("[WSNetProxyMgr]触发连接成功的事件! " + socket->url);
    }
    if (connectionSuccess) {
        connectionSuccess(std::move(socket));
    }
}

// Passes the failure on as a null socket through the same completion as a success. No retry starts
// here; the next attempt needs another call of Connection.
void WSNetProxyMgr::OnFail(const ConnectionBehavior* strategy) {
    if (strategy == nullptr || strategy != connectionBehavior.get()) {
        return;
    }
    LogUtil::Log("触发连接失败的事件!");
    if (connectionSuccess) {
        connectionSuccess(nullptr);
    }
}

void WSNetProxyMgr::OnDrop(WebSocket& socket, std::uint16_t code, const std::string& message) {
    const bool current = currWebSocket.get() == &socket;
    LogUtil::LogFormat("连接被关闭:{0} closeCode:{1} message:{2}", TrueFalse(current), code,
                       message);
    // The close of an older socket is only logged. For the current one, -1 appends -3 as a new
    // result instead of changing the one recorded when it connected.
    if (current) {
        isDropped = true;
        LogUtil::Log("掉线降权重!" + socket.url + "," + message);
        SetWeight(-1, socket.url, -3);
    }
}

void WSNetProxyMgr::OnNormalClose(WebSocketProxy& socket) {
    const bool current = currWebSocket.get() == &socket;
    LogUtil::Log(std::string("连接正常关闭:") + TrueFalse(current));
    if (current) {
        // A close event of this socket that arrives after this no longer matches in OnDrop, so a
        // normal close is not scored as a drop.
        currWebSocket = nullptr;
    }
}

// Makes a new socket on every call and keeps no reference to it, so the caller owns it.
WSNetProxyMgr::SocketPtr WSNetProxyMgr::GetWebSocket(int position, const std::string& url) const {
    return std::make_shared<WebSocketProxy>(url, position);
}

void WSNetProxyMgr::LogDatas() const {
    if (!datas) {
        LogUtil::Log("[WSNetProxyMgr]datas is null!");
        return;
    }
    for (const ConnectionData& data : *datas) {
        LogUtil::LogFormat("[WSNetProxyMgr]Url:{0} StartIdx:{1} Count:{2}", data.url, data.idx,
                           data.sort.size());
        std::string values = "[WSNetProxyMgr]SortValue:";
        for (int value : data.sort) {
            values += " " + std::to_string(value);
        }
        LogUtil::Log(values);
    }
}

void WSNetProxyMgr::Dispose() {
    // Their sockets may still open or fail; nothing of this manager may hear it.
    if (connectionBehavior) {
        connectionBehavior->Detach();
    }
    // Retired strategies were also built with a pointer to this manager, so they are detached as
    // well as the current one.
    for (const auto& strategy : retired_) {
        strategy->Detach();
    }
    BaseMgr::Dispose();
}

}  // namespace QuorelCore
