#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// A small fuzzing driver in the manner of libFuzzer that needs no clang: it reads the seed files
// of the corpus folders, runs the target on each, then on mutations of them (structure-aware and
// byte-wise, from a seeded PRNG, so a run can be repeated) until its time or its run count is
// spent. It prints the runs per second as it goes. The target is the same LLVMFuzzerTestOneInput a
// libFuzzer build links; it returns -1 for an input it refused (one that does not read), and
// only inputs it took in become the starting points of further mutations.
//
//   fuzz_x [--seconds S] [--runs N] [--seed K] [--max-len BYTES] [--timeout S] [--crashes DIR]
//          PATH...
//
// A PATH that is a folder gives its files ending in the driver's extension, at any depth; a file
// is run once and nothing is mutated (to replay a crash). A crash (a sanitizer report, an abort,
// a fatal signal) or a run longer than the timeout writes the input to DIR/crash-<hash> or
// DIR/timeout-<hash> and ends the process with a failure.
namespace carom::fuzz {

using Rng = std::mt19937_64;
// A number from 0 to n - 1, and 0 when n is 0, for picking among n choices.
inline std::size_t below(Rng& rng, std::size_t n) { return n == 0 ? 0 : rng() % n; }
// One input mutated: the text of a seed (or of an earlier mutation) in, a new text out.
using Mutator = std::function<std::string(const std::string& input, Rng& rng)>;

struct Driver {
    // Seed files end with this (".json", ".replay").
    std::string extension;
    // Makes the mutation that knows the inputs' structure, given the seeds (to borrow names and
    // pieces from); byte-wise mutations are the driver's own.
    std::function<Mutator(const std::vector<std::string>& seeds)> structured;
};

// Runs the driver with the command line; returns the exit code.
int runFuzzer(int argc, char** argv, const Driver& driver);

}  // namespace carom::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
