#pragma once

// What the puzzle benchmarks share: the shipped design tables, read from the client document
// the build packed for the game, so a figure is taken on the rows the game plays.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/app/Settings.h"
#include "data/config/ConfigPacker.h"
#include "data/config/JsonConfigParser.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "puzzle/board/LevelEntity.h"
#include "util/codec/EncryptConst.h"
#include "util/json/SerializeUtil.h"

namespace BrixelBench {

// The client document as the game decodes it, once per run. Throws when the build has not
// packed it, or it does not decode.
inline const QuorelCore::Json& ClientTables() {
    static const QuorelCore::Json tables = [] {
        const std::filesystem::path resources = BRIXEL_RESOURCES_DIR;
        ProjectApp::Settings::Load(resources / "Preset/Settings.json");
        QuorelCore::EncryptConst::SetAES_Key(ProjectApp::Settings::Current().AESKey);
        QuorelCore::EncryptConst::SetAES_IVector(ProjectApp::Settings::Current().AESIVector);
        const std::filesystem::path path =
            ProjectApp::Data::ConfigPacker::ClientDocumentPath(resources);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            throw std::runtime_error("the build has not packed " + path.string());
        }
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        return QuorelCore::SerializeUtil::Parse(QuorelCore::JsonConfigParser::DecodeDocument(text));
    }();
    return tables;
}

// Fills the level generator's difficulty table with the shipped rows.
inline void LoadLevelGenerate() {
    auto& table = *ProjectApp::Data::LevelGenerateVOModel::Instance();
    const std::string name(ProjectApp::Data::LevelGenerateVOModel::Table.voName);
    const QuorelCore::Json& tables = ClientTables();
    if (!tables.contains(name)) {
        throw std::runtime_error("the client document has no table " + name);
    }
    table.OnConfigParser(tables.at(name));
}

// The board's bare clear logic for each tap in turn: the group search and its effect range,
// on kept storage.
inline void RunTapLogic(benchmark::State& state, ProjectApp::LevelEntity& level) {
    using ProjectApp::LevelEntity;
    const std::vector<ProjectApp::Vector2Int> taps = level.GetAllEliminateCell();
    if (taps.empty()) {
        state.SkipWithError("the board has no group");
        return;
    }
    LevelEntity::Group group;
    LevelEntity::Group queue;
    group.reserve(100);
    queue.reserve(400);
    std::size_t next = 0;
    for (auto _ : state) {
        const ProjectApp::Vector2Int tap = taps[next];
        next = (next + 1) % taps.size();
        level.FindConnected(tap, group, queue);
        const LevelEntity::IntBounds bounds = LevelEntity::GetBounds(group);
        benchmark::DoNotOptimize(level.GetEffectRange(bounds, group));
    }
}

}  // namespace BrixelBench
