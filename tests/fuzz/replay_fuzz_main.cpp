// `fuzz_replay`: the replay fuzz target under the project's own driver, mutating lines and words.
#include "tests/fuzz/fuzz_driver.h"
#include "tests/fuzz/line_mutations.h"

int main(int argc, char** argv) {
    return carom::fuzz::runFuzzer(argc, argv, {".replay", carom::fuzz::lineMutations});
}
