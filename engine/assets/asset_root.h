#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace carom {

// The folder all data lives in, and the resource paths that name files inside it:
// "Levels/Level_12" names <root>/Levels/Level_12.json.
class AssetRoot {
public:
    explicit AssetRoot(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& dir() const { return dir_; }
    // Resource paths under `folder` ("Levels") are read from `dir` instead of the root's own folder
    // of that name: a tool can play levels kept elsewhere with the root's templates. One folder is
    // mounted at a time; a second call replaces the first.
    void mount(const std::string& folder, std::filesystem::path dir);
    // Why `path` is refused (it is absolute, has a ".", ".." or empty segment, a backslash or a NUL),
    // or nothing when it stays inside the root.
    static std::optional<std::string> refusal(const std::string& path);
    // The error line for a refused path: asset path "<path>" refused: <reason>.
    static std::string refusedMessage(const std::string& path, const std::string& reason);
    // "<path>.json", the name errors give for the file of a resource path; a path taken from a data
    // file is escaped (see escaped()), so it can be printed as it is.
    static std::string fileName(const std::string& path);
    // The file of an accepted path on disk.
    std::filesystem::path fileOf(const std::string& path) const;
    // Whether an accepted path names an existing file; false for refused paths.
    bool hasFile(const std::string& path) const;
    // The whole file of an accepted path, or nothing if it cannot be read.
    std::optional<std::string> read(const std::string& path) const;

private:
    std::filesystem::path dir_;
    std::string mountedFolder_;
    std::filesystem::path mountedDir_;
};

}  // namespace carom
