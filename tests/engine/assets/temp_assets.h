#pragma once

#include <filesystem>
#include <string>

namespace carom::test {

// A fresh asset root in the temporary folder, removed with the object.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes <dir>/<relative> (folders made as needed).
    void write(const std::string& relative, const std::string& text) const;
    // Copies the test fixtures in.
    void copyFixtures() const;

private:
    std::filesystem::path dir_;
};

}  // namespace carom::test
