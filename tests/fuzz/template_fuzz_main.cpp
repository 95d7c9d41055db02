// `fuzz_template`: the template fuzz target under the project's own driver, mutating JSON.
#include "tests/fuzz/fuzz_driver.h"
#include "tests/fuzz/json_mutations.h"

int main(int argc, char** argv) {
    return carom::fuzz::runFuzzer(argc, argv, {".json", carom::fuzz::jsonMutations});
}
