#pragma once

#include <string>

namespace carom {

// Which levels this game has: "Levels/Level_<n>" templates under the current assets, numbered
// from 1 without a gap, at most the game's fifty. Every move between levels asks here first, so a
// number with no level behind it is never stored or played.
class LevelCatalog {
public:
    LevelCatalog() = delete;

    static std::string pathOf(int level);
    // Whether level `level` has a template (quick: the file is not read).
    static bool exists(int level);
    // Whether level `level` exists and its template loads (a broken one logs its errors once).
    static bool loads(int level);
    // The highest level of the unbroken run from 1, or 0 when there is not even a level 1.
    static int last();
    // `level` when it exists, otherwise the nearest level that does (1 when none does).
    static int nearest(int level);
};

}  // namespace carom
