/*
 * Gives each test an asset folder of its own, filled through write and copyFixtures and deleted by
 * the destructor.
 */
#include "tests/engine/assets/temp_assets.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace carom::test {

TempAssets::TempAssets() {
    // The process id keeps test programs running side by side apart, the counter several objects
    // within one process.
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("carom_assets_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so an earlier run that ended abruptly may have left a folder of this
    // name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

TempAssets::~TempAssets() {
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TempAssets::write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk when write
    // returns.
    std::ofstream(file, std::ios::binary) << text;
}

void TempAssets::copyFixtures() const {
    std::filesystem::copy(
        CAROM_ASSET_FIXTURES, dir_,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace carom::test
