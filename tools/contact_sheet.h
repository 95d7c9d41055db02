#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace carom {

// `carom contact-sheet`: pictures side by side in rows of `columns`, each shrunk to `cellWidth`
// pixels wide (its shape kept) under a label: "Level N" for a file whose name holds the number N
// (level_07.png), else the file's name. Labels are drawn with the game's own text. Returns the
// exit code: 0, or 1 with a line on `out` naming the picture that cannot be read or the sheet that
// cannot be written.
int contactSheet(const std::filesystem::path& assetRoot, const std::vector<std::string>& pictures, int columns,
                 int cellWidth, const std::string& file, std::ostream& out);

}  // namespace carom
