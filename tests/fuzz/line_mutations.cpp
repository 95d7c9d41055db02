/*
 * Builds a mutator that cuts its input into lines, makes one random change at one random position
 * and joins the lines again. The seeds are split once, when the mutator is made, and the returned
 * function keeps that pool of lines to borrow from. Changes within a line go through changeWords
 * and new lines through madeUpLine; both take their odd values from tellingWord. The random
 * choices come from the Rng that the caller passes in.
 */
#include "tests/fuzz/line_mutations.h"

#include <memory>
#include <sstream>

#include "tests/fuzz/telling_numbers.h"

namespace carom::fuzz {

namespace {

// An empty word shows up after join as a doubled or stray space, and the tab stays inside a word
// because lines are cut at spaces only. 1e39 is past the largest float, about 3.4e38.
const std::vector<std::string> kWords = {"down",
                                         "move",
                                         "up",
                                         "key",
                                         "left",
                                         "right",
                                         "world",
                                         "screen",
                                         "pointer",
                                         "#",
                                         "nan",
                                         "inf",
                                         "-inf",
                                         "1e39",
                                         "0x10",
                                         "+5",
                                         "999",
                                         "1000",
                                         "999999999999999999",
                                         "1000000000000000000",
                                         "",
                                         "\t"};

// A separator at the very end adds no empty part, but one in the middle does: "a\n" gives one
// part, "a  b" cut at spaces gives three. An empty text gives no parts, so callers must cope with
// an empty list.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(1, separator) : "") + parts[i];
    return out;
}

std::string tellingWord(Rng& rng) {
    // Takes the text and not the value, as the spelling matters here: 9007199254740993 is rounded
    // to an even neighbour once it is a double.
    if (rng() % 2) return kTellingNumbers[below(rng, kTellingNumbers.size())].text;
    return kWords[below(rng, kWords.size())];
}

// A line in the replay's own form, with telling numbers.
std::string madeUpLine(Rng& rng) {
    static const char* kActions[] = {"down", "move", "up"};
    const std::string tick = std::to_string(below(rng, 1000));
    if (rng() % 4 == 0)
        return tick + " key " + (rng() % 2 ? "left " : "right ") + (rng() % 2 ? "down" : "up");
    std::string line = tick + " " + kActions[below(rng, 3)] + " " + tellingWord(rng) + " " + tellingWord(rng);
    if (rng() % 2) line += rng() % 2 ? " world" : " screen";
    if (rng() % 3 == 0) line += " pointer " + std::to_string(below(rng, 1200));
    return line;
}

// Changes one word of the line, adds one or drops one.
std::string changeWords(const std::string& line, Rng& rng) {
    std::vector<std::string> words = split(line, ' ');
    // One past the last word is a valid pick, so that the insertion can also append; the other two
    // cases then leave the line as it was.
    const std::size_t at = below(rng, words.size() + 1);
    switch (rng() % 3) {
        case 0:
            if (at < words.size()) words[at] = tellingWord(rng);
            break;
        case 1:
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(at), tellingWord(rng));
            break;
        default:
            if (at < words.size()) words.erase(words.begin() + static_cast<std::ptrdiff_t>(at));
            break;
    }
    return join(words, ' ');
}

}  // namespace

Mutator lineMutations(const std::vector<std::string>& seeds) {
    // Shared ownership keeps the pool alive after this call returns, for as long as the mutator
    // exists.
    auto borrowed = std::make_shared<std::vector<std::string>>();
    for (const std::string& seed : seeds)
        for (const std::string& line : split(seed, '\n')) borrowed->push_back(line);
    // The borrowing case picks an index below the pool's size, so the pool must hold at least one
    // line.
    if (borrowed->empty()) borrowed->push_back("1 down 0 0");
    return [borrowed](const std::string& input, Rng& rng) {
        std::vector<std::string> lines = split(input, '\n');
        const std::size_t at = below(rng, lines.size() + 1);
        // Inserting or erasing invalidates this iterator, so each case uses it at most once.
        const auto where = lines.begin() + static_cast<std::ptrdiff_t>(at);
        switch (rng() % 6) {
            case 0:
                if (at < lines.size()) lines[at] = changeWords(lines[at], rng);
                break;
            case 1:
                if (at < lines.size()) {
                    // A copy, so that the inserted value does not refer into the vector being
                    // grown. The line then stands 2 to 101 times in a row.
                    const std::string line = lines[at];
                    lines.insert(where, 1 + below(rng, 100), line);
                }
                break;
            case 2:
                if (at < lines.size()) lines.erase(where);
                break;
            case 3:
                if (at < lines.size()) std::swap(lines[at], lines[below(rng, lines.size())]);
                break;
            case 4:
                lines.insert(where, (*borrowed)[below(rng, borrowed->size())]);
                break;
            default:
                lines.insert(where, madeUpLine(rng));
                break;
        }
        // The last line always ends in a newline, even where the input's did not; with every line
        // dropped the result is a lone newline.
        return join(lines, '\n') + "\n";
    };
}

}  // namespace carom::fuzz
