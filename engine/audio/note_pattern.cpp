/*
 * Turns pattern text into timed events, and note names into MIDI numbers and frequencies.
 * parsePattern walks the tokens once, and each one except a bar mark takes one step. In drum mode
 * a token gives a velocity; otherwise a note or chord goes through chordNotes, which calls
 * noteNumber for each part. A bad token throws, so a caller never gets a half-read pattern.
 */
#include "engine/audio/note_pattern.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/assets/field_error.h"
#include "engine/assets/json_text.h"

namespace carom {

namespace {

std::optional<float> drumVelocity(const std::string& token) {
    if (token == "X") return 1.0f;
    if (token == "x") return 0.8f;
    if (token == "o") return 0.5f;
    return std::nullopt;
}

// Splits at "+", so "C4+E4" gives 60 and 64. `step` is used only in error text and counts from 1.
std::vector<int> chordNotes(const std::string& token, int step) {
    std::vector<int> notes;
    std::stringstream parts(token);
    std::string part;
    while (std::getline(parts, part, '+')) {
        std::optional<int> n = noteNumber(part);
        if (!n) throw FieldError("step " + std::to_string(step) + ": unknown note " + quote(part));
        notes.push_back(*n);
    }
    if (notes.empty()) throw FieldError("step " + std::to_string(step) + ": unknown note " + quote(token));
    return notes;
}

}  // namespace

std::optional<int> noteNumber(const std::string& name) {
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int note = offsets[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        note += 1, ++at;
    else if (name[at] == 'b')
        note -= 1, ++at;
    // Exactly one octave digit must follow the letter and accidental, so "C10" and "C-1" give
    // nothing.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
    // "Bb2" is 11 - 1 + 12 * 3 = 46.
    return note + 12 * (name[at] - '0' + 1);
}

float noteHz(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

NotePattern parsePattern(const std::string& text, bool drums) {
    NotePattern pattern;
    std::stringstream tokens(text);
    std::string token;
    // Index of the note a "-" extends, -1 for none (an index: pushing more events moves them).
    int held = -1;
    while (tokens >> token) {
        if (token == "|") continue;
        const int step = pattern.steps++;
        const std::string where = "step " + std::to_string(step + 1) + ": ";
        if (token == ".") {
            // A rest ends the held note, so a "-" right after it is an error.
            held = -1;
        } else if (drums) {
            std::optional<float> v = drumVelocity(token);
            if (!v) throw FieldError(where + "unknown drum hit " + quote(token) + " (expected X, x, o or .)");
            pattern.events.push_back({step, 1, {}, *v});
        } else if (token == "-") {
            if (held < 0) throw FieldError(where + "\"-\" holds nothing: no note before it");
            // "C4 - - ." makes one event of 3 steps in a pattern of 4.
            ++pattern.events[static_cast<std::size_t>(held)].steps;
        } else {
            pattern.events.push_back({step, 1, chordNotes(token, step + 1), 1.0f});
            held = static_cast<int>(pattern.events.size()) - 1;
        }
    }
    if (pattern.steps == 0) throw FieldError("the pattern has no steps");
    return pattern;
}

}  // namespace carom
