// The layers of src/ and what each may include. The build enforces the same through the
// libraries' include views; this table says it where a reader looks first and catches
// a relative include that would slip past the views.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every layer with the layers it may include, besides itself.
const std::map<std::string, std::set<std::string>> Allowed = {
    {"gfx", {}},
    {"platform", {"gfx"}},
    {"platform/sdl", {"platform", "gfx"}},
    {"platform/headless", {"platform", "gfx"}},
    {"platform/web", {"platform", "gfx"}},
    {"model", {"gfx"}},
    {"render", {"model", "gfx"}},
    {"ui", {"render", "model", "platform", "gfx"}},
    {"files", {"model", "gfx"}},
    {"editor", {"files", "ui", "render", "model", "platform", "gfx"}},
    {"app", {"editor", "files", "ui", "render", "model", "platform", "platform/sdl", "platform/web", "paper", "gfx"}},
    {"paper", {"files", "model", "gfx"}},
    {"script", {"app", "editor", "files", "paper", "platform/headless", "platform", "gfx"}},
    {"batch", {"app", "editor", "files", "render", "model", "paper", "platform/headless", "platform", "gfx"}},
};

// The layer a path below src/ belongs to: its folder, the backends by their own.
std::string LayerOf(const std::string& path) {
    for (const char* backend : {"platform/sdl/", "platform/headless/", "platform/web/"})
        if (path.rfind(backend, 0) == 0) return std::string(backend, std::string(backend).size() - 1);
    return path.substr(0, path.find('/'));
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> SourceIncludes() {
    const fs::path src = fs::path(ZAR_SOURCE_DIR) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> all;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (std::regex_search(text, m, include))
                all.push_back({fs::relative(entry.path(), src).generic_string(), line, m[1]});
        }
    }
    return all;
}

TEST(LayerIncludes, EveryIncludeGoesToTheSameLayerOrOneItMayUse) {
    const std::vector<Include> includes = SourceIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << ZAR_SOURCE_DIR;
    for (const Include& inc : includes) {
        const std::string from = LayerOf(inc.file);
        const auto allowed = Allowed.find(from);
        ASSERT_NE(allowed, Allowed.end()) << inc.file << " lies in a folder that is no layer";
        EXPECT_EQ(inc.target.find(".."), std::string::npos)
            << inc.file << ":" << inc.line << " includes by a relative path: " << inc.target;
        const std::string to = LayerOf(inc.target);
        EXPECT_TRUE(to == from || allowed->second.count(to))
            << inc.file << ":" << inc.line << " (" << from << ") includes " << inc.target << " (" << to << ")";
    }
}

TEST(LayerIncludes, TheTableHasNoCycle) {
    // Following the allowed edges from any layer never leads back to it.
    for (const auto& [layer, _] : Allowed) {
        std::set<std::string> seen;
        std::vector<std::string> todo(Allowed.at(layer).begin(), Allowed.at(layer).end());
        while (!todo.empty()) {
            std::string next = todo.back();
            todo.pop_back();
            ASSERT_NE(next, layer) << "a cycle through " << layer;
            if (!seen.insert(next).second) continue;
            for (const std::string& below : Allowed.at(next)) todo.push_back(below);
        }
    }
}

}  // namespace
