/*
 * Checks that a text replay drives Input just as queued events do, and that bad replay text is
 * refused with an exact message. The scripted and the replayed scene go through the same loop,
 * which records one InputState per tick, so the two runs can be compared entry by entry. Parsing
 * turns text into timed events, play hands them to a scene's Input, and the scene's ticks then
 * apply them. Parse reports bad text by throwing, while load logs the reason and returns a false
 * value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "input_state.h"

namespace carom {
namespace {

// Records the state after each tick, so in a new scene out[0] belongs to tick 1. The script gets
// the number of the coming tick and runs before it, because an event has to be queued ahead of the
// tick that consumes it.
std::vector<InputState> run(Scene& scene, int ticks,
                            const std::function<void(std::uint64_t, Input&)>& script) {
    Input& input = scene.system<Input>();
    std::vector<InputState> out;
    for (int i = 0; i < ticks; ++i) {
        script(scene.time().tickCount() + 1, input);
        scene.tick();
        out.push_back(stateOf(input));
    }
    return out;
}

TEST(Replay, AReplayedFileGivesTheScriptedStatesTickByTick) {
    // Events queued before a tick are that tick's events, as a replay line's tick says.
    Scene scripted;
    std::vector<InputState> expected = run(scripted, 12, [](std::uint64_t tick, Input& in) {
        if (tick == 2) in.queue(PointerEvent{PointerAction::Down, {100, 200}, 0});
        if (tick == 4) in.queue(PointerEvent{PointerAction::Move, {120, 210}, 0});
        if (tick == 4) in.queue(PointerEvent{PointerAction::Down, {50, 60}, 2});
        if (tick == 5) in.queue(KeyEvent{Key::Left, true});
        if (tick == 7) in.queue(PointerEvent{PointerAction::Up, {130, 215}, 0});
        // Tick 7 lifts pointer 0 and presses it again. That is two changes of one pointer, so the
        // press has to wait a tick, in the replay as in the queue.
        if (tick == 7) in.queue(PointerEvent{PointerAction::Down, {10, 10}, 0});
        if (tick == 9) in.queue(PointerEvent{PointerAction::Up, {50, 60}, 2});
        if (tick == 10) in.queue(KeyEvent{Key::Left, false});
    });
    // The lines mirror the script above. The comment line and the blank line add no event, a point
    // with no suffix is a screen point, and a line without "pointer" means pointer 0.
    const std::string text =
        "# a drag with a second finger\n"
        "2 down 100 200\n"
        "4 move 120 210 screen\n"
        "4 down 50 60 pointer 2\n"
        "\n"
        "5 key left down\n"
        "7 up 130 215\n"
        "7 down 10 10\n"
        "9 up 50 60 pointer 2\n"
        "10 key left up\n";
    Scene replayed;
    // None of the points is marked world, so play gets no function to convert them.
    replayed.system<Input>().play(Replay::parse(text, "drag.txt"), nullptr);
    std::vector<InputState> got = run(replayed, 12, [](std::uint64_t, Input&) {});
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "tick " << i + 1;
    EXPECT_TRUE(replayed.system<Input>().replayFinished());
    EXPECT_TRUE(got[7].down);  // the second press of tick 7 waited for tick 8
}

TEST(Replay, MenuKeysAreNamed) {
    Replay r = Replay::parse("1 key escape down\n2 key r down\n3 key enter down\n4 key space up\n", "k.txt");
    ASSERT_EQ(r.events.size(), 4u);
    EXPECT_EQ(std::get<KeyEvent>(r.events[0].event), (KeyEvent{Key::Escape, true}));
    EXPECT_EQ(std::get<KeyEvent>(r.events[1].event), (KeyEvent{Key::R, true}));
    EXPECT_EQ(std::get<KeyEvent>(r.events[2].event), (KeyEvent{Key::Enter, true}));
    EXPECT_EQ(std::get<KeyEvent>(r.events[3].event), (KeyEvent{Key::Space, false}));
}

TEST(Replay, WorldPointsAreTurnedIntoScreenPointsWhenApplied) {
    Scene scene;
    Input& input = scene.system<Input>();
    // The function scales by 10 and flips y, so the world point (1.5, -2) arrives as the screen
    // point (15, 20).
    input.play(Replay::parse("1 down 1.5 -2 world\n", "w.txt"), [](Vec2 p) {
        return Vec2{p.x * 10, -p.y * 10};
    });
    scene.tick();
    EXPECT_EQ(input.pointerPosition(), (Vec2{15, 20}));
}

TEST(Replay, BrokenLinesNameTheFileAndLine) {
    // Line numbers in the messages count from 1. 1e39 is beyond the largest float, about 3.4e38,
    // and is refused as no number, while 1e20 fits a float and fails only the coordinate limit.
    const std::pair<const char*, const char*> cases[] = {
        {"x down 1 2", "r.txt:1: expected a tick number, got \"x\""},
        {"5 down 1 2\n3 up 1 2", "r.txt:2: tick 3 comes before the tick of the line above"},
        {"1 jump 1 2", "r.txt:1: unknown event \"jump\""},
        {"1 down 1", "r.txt:1: expected \"down <x> <y>\" with two numbers"},
        {"1 move 1 nan", "r.txt:1: expected \"move <x> <y>\" with two numbers"},
        {"1 move 1 1e39", "r.txt:1: expected \"move <x> <y>\" with two numbers"},
        // Points the world cannot hold: the aim towards them would trip the physics.
        {"1 down -2147483648 0", "r.txt:1: expected coordinates from -100000 to 100000, got -2147483648 0"},
        {"1 up 3 1e20 world", "r.txt:1: expected coordinates from -100000 to 100000, got 3 1e20"},
        {"1 up 1 2 sideways", "r.txt:1: unexpected \"sideways\" (expected screen, world or pointer <n>)"},
        {"1 down 1 2 pointer", "r.txt:1: unexpected \"pointer\" (expected screen, world or pointer <n>)"},
        {"1 key up down", "r.txt:1: expected \"key left|right|escape|r|enter|space down|up\""},
        {"1", "r.txt:1: expected down, move, up or key after the tick"},
        // The line's words are shown escaped, so a file cannot send escape sequences to the terminal.
        {"\x1b[31m down 1 2", "r.txt:1: expected a tick number, got \"\\u001b[31m\""},
        {"1 \x1b[31mdown 1 2", "r.txt:1: unknown event \"\\u001b[31mdown\""},
        {"1 up 1 2 \x1b]0;title\x07\x7f\xc2\x9b",
         "r.txt:1: unexpected \"\\u001b]0;title\\u0007\\u007f\\u009b\" "
         "(expected screen, world or pointer <n>)"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Replay::parse(text, "r.txt");
            // Reached only when parse did not throw. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ReplayError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(Replay, LoadingAMissingOrBrokenFileLogsWhy) {
    LogCapture log;
    EXPECT_FALSE(Replay::load("/no/such/replay.txt"));
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "broken_replay.txt";
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before load opens the file.
    std::ofstream(file) << "1 down 1 2\n2 drag\n";
    EXPECT_FALSE(Replay::load(file.string()));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"cannot read replay /no/such/replay.txt",
                                                     file.string() + ":2: unknown event \"drag\""}));
}

}  // namespace
}  // namespace carom
