// The engine's folders form layers: the base (engine/model, engine/output)
// includes nothing above it, and no folder includes one that includes it
// back. Read from the sources, so that a new include that breaks the layers
// fails here rather than in a later reading of the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Folder (relative to src/) -> the other folders its files include from.
std::map<std::string, std::set<std::string>> Folder_Includes() {
    const fs::path src = fs::path(TORVI_EXAMPLES).parent_path() / "src";
    std::map<std::string, std::set<std::string>> deps;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        const std::string folder = fs::relative(entry.path().parent_path(), src).generic_string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("#include \"", 0) != 0) continue;
            const std::string target = line.substr(10, line.find('"', 10) - 10);
            const std::string target_folder = fs::path(target).parent_path().generic_string();
            if (!target_folder.empty() && target_folder != folder) deps[folder].insert(target_folder);
        }
    }
    return deps;
}

TEST(Folder_Layers, BaseIncludesOnlyTheBase) {
    const auto deps = Folder_Includes();
    ASSERT_FALSE(deps.empty());
    const std::set<std::string> base = {"engine/model", "engine/output"};
    for (const std::string& b : base) {
        if (!deps.count(b)) continue;
        for (const auto& d : deps.at(b)) EXPECT_TRUE(base.count(d)) << b << " includes " << d;
    }
    // Within the base, records never include the output layer that writes them.
    if (deps.count("engine/model")) {
        EXPECT_FALSE(deps.at("engine/model").count("engine/output"));
    }
}

// The soil models read the engine's records, never the input readers: what a
// reader leaves for them (the lines of the input that a message names) is
// one of the records.
TEST(Folder_Layers, SoilIncludesNoReader) {
    const auto deps = Folder_Includes();
    for (const std::string soil : {"soil", "soil/py"}) {
        if (!deps.count(soil)) continue;
        for (const auto& d : deps.at(soil)) EXPECT_NE(d.rfind("input", 0), 0u) << soil << " includes " << d;
    }
}

TEST(Folder_Layers, NoFolderIncludesOneThatIncludesItBack) {
    const auto deps = Folder_Includes();
    for (const auto& [folder, targets] : deps)
        for (const auto& t : targets)
            if (deps.count(t)) {
                EXPECT_FALSE(deps.at(t).count(folder)) << folder << " <-> " << t;
            }
}

}  // namespace
