/*
 * Maps resource paths to JSON files below a root folder, or below one mounted folder. The refusal
 * test works on the text alone and touches no disk; hasFile and read run it first, while fileOf
 * expects a path that has already passed.
 */
#include "engine/assets/asset_root.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/json_text.h"

namespace carom {

std::optional<std::string> AssetRoot::refusal(const std::string& path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string::npos) return "NUL byte";
    if (path.find('\\') != std::string::npos) return "backslash";
    if (path.front() == '/') return "absolute path";
    // Catches drive prefixes such as "C:", which do not start with a slash.
    if (path.size() >= 2 && path[1] == ':') return "absolute path";
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: "Levels/" has size 7, and the
    // second pass starts at 7 with an empty segment.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment.empty()) return "empty segment";
        if (segment == "..") return "\"..\" segment";
        if (segment == ".") return "\".\" segment";
        start = end + 1;
    }
    return std::nullopt;
}

std::string AssetRoot::refusedMessage(const std::string& path, const std::string& reason) {
    return "asset path " + quote(path) + " refused: " + reason;
}

std::string AssetRoot::fileName(const std::string& path) { return escaped(path) + ".json"; }

void AssetRoot::mount(const std::string& folder, std::filesystem::path dir) {
    // The added slash makes the prefix test match whole folder names: mounting "Levels" leaves
    // "LevelsOld/A" under the root.
    mountedFolder_ = folder + "/";
    mountedDir_ = std::move(dir);
}

std::filesystem::path AssetRoot::fileOf(const std::string& path) const {
    if (!mountedFolder_.empty() && path.rfind(mountedFolder_, 0) == 0)
        return mountedDir_ / (path.substr(mountedFolder_.size()) + ".json");
    return dir_ / (path + ".json");
}

bool AssetRoot::hasFile(const std::string& path) const {
    if (refusal(path)) return false;
    // The error_code overload turns a file system error into false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileOf(path), ec);
}

std::optional<std::string> AssetRoot::read(const std::string& path) const {
    if (!hasFile(path)) return std::nullopt;
    std::ifstream in(fileOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets a fail flag on text, not on in, so it reads as an empty string rather
    // than as a failure.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace carom
