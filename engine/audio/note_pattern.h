#pragma once

#include <optional>
#include <string>
#include <vector>

namespace carom {

// One note or chord of a pattern, or one drum hit.
struct PatternEvent {
    int step = 0;            // where it starts
    int steps = 1;           // how many steps it is held
    std::vector<int> notes;  // MIDI note numbers (60 = C4); empty for a drum hit
    float velocity = 1;
};

// A short loop of steps, written as text, one token a step, separated by spaces ("|" marks bars
// for the reader and is skipped):
//   pitched: a note "C4", "F#3", "Bb2", or a chord "C4+E4+G4"; "-" holds the note before; "." rests.
//   drums:   "X" accent, "x" hit, "o" soft hit, "." rest.
struct NotePattern {
    int steps = 0;
    std::vector<PatternEvent> events;
};

// Throws FieldError naming the step ("step 5: unknown note \"H4\"").
NotePattern parsePattern(const std::string& text, bool drums);

// The MIDI number of a note name ("A4" = 69), or nothing.
std::optional<int> noteNumber(const std::string& name);
// The frequency of a MIDI note in equal temperament (A4 = 440 Hz).
float noteHz(int note);

}  // namespace carom
