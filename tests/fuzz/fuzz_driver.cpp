#include "tests/fuzz/fuzz_driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/fuzz/byte_mutations.h"

// Set by a sanitizer build: called just before a sanitizer ends the process on a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace carom::fuzz {
namespace {

struct Options {
    double seconds = -1;
    std::uint64_t runs = 0;
    std::uint64_t seed = 1;
    std::size_t maxLength = 256 * 1024;
    unsigned timeout = 20;
    std::string crashes = ".";
    std::vector<std::string> paths;
};

// The input being run and where a crash leaves it, for the signal handlers. Only plain calls that
// are safe in a signal handler touch them there.
const std::string* running = nullptr;
char crashFolder[4096] = ".";

void say(const char* text) {
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    static_cast<void>(ignored);
}

// Writes the running input to <crashes>/<kind>-<hash of the input>.
void keepRunningInput(const char* kind) {
    if (!running) return;
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : *running) hash = (hash ^ c) * 1099511628211ull;
    char path[4200];
    std::snprintf(path, sizeof path, "%s/%s-%016llx", crashFolder, kind,
                  static_cast<unsigned long long>(hash));
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        const ssize_t ignored = write(fd, running->data(), running->size());
        static_cast<void>(ignored);
        close(fd);
    }
    say("\nfuzz: the input is kept in ");
    say(path);
    say("\n");
    running = nullptr;
}

void onSanitizerDeath() { keepRunningInput("crash"); }

void onFatalSignal(int signal) {
    keepRunningInput("crash");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onTimeout(int) {
    say("\nfuzz: a run took longer than the timeout\n");
    keepRunningInput("timeout");
    _exit(70);
}

void watchForCrashes() {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, onFatalSignal);
    std::signal(SIGALRM, onTimeout);
}

bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seconds" && hasValue)
            o.seconds = std::stod(argv[++i]);
        else if (arg == "--runs" && hasValue)
            o.runs = std::stoull(argv[++i]);
        else if (arg == "--seed" && hasValue)
            o.seed = std::stoull(argv[++i]);
        else if (arg == "--max-len" && hasValue)
            o.maxLength = std::stoull(argv[++i]);
        else if (arg == "--timeout" && hasValue)
            o.timeout = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (arg == "--crashes" && hasValue)
            o.crashes = argv[++i];
        else if (arg.rfind("--", 0) == 0)
            return false;
        else
            o.paths.push_back(arg);
    }
    // Neither limit given: a minute.
    if (o.seconds < 0 && o.runs == 0) o.seconds = 60;
    return !o.paths.empty();
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The seeds of the folders, in a fixed order so a seed number repeats a run.
std::vector<std::string> seedsIn(const std::vector<std::string>& folders, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const auto& f : files) seeds.push_back(fileText(f));
    return seeds;
}

// Whether the target took the input in (libFuzzer's convention: -1 refuses it).
bool runOne(const std::string& input, unsigned timeout) {
    running = &input;
    alarm(timeout);
    const int result =
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    alarm(0);
    running = nullptr;
    return result != -1;
}

class Loop {
public:
    Loop(const Options& o, const Driver& d, std::vector<std::string> seeds)
        : options_(o), seeds_(std::move(seeds)), structured_(d.structured(seeds_)), rng_(o.seed) {}

    std::uint64_t run() {
        // Mutations start from the seeds the target takes in (a seed of another kind only lends
        // its pieces), or from every seed when it takes in none.
        for (const std::string& seed : seeds_)
            if (step(seed)) pool_.push_back(seed);
        if (pool_.empty()) pool_ = seeds_;
        kept_ = pool_.size();
        while (!spent()) {
            std::string input = mutated();
            if (step(input) && rng_() % 16 == 0) keep(std::move(input));
        }
        report("done");
        return runs_;
    }

private:
    // Mutations the target took in join the pool now and then, so mutations build on mutations
    // that still read; the starting seeds always stay.
    static constexpr std::size_t kPoolSize = 1024;
    static constexpr double kReportEvery = 10;

    std::string mutated() {
        std::string input = pool_[rng_() % pool_.size()];
        // A few stacked mutations, three in four of them structure-aware: a byte-wise one rarely
        // leaves an input the reader takes in.
        const int depth = 1 + static_cast<int>(rng_() % 4);
        for (int i = 0; i < depth; ++i)
            input = rng_() % 4 ? structured_(input, rng_) : mutateBytes(input, rng_, seeds_);
        if (input.size() > options_.maxLength) input.resize(options_.maxLength);
        return input;
    }

    void keep(std::string input) {
        if (pool_.size() < std::max(kPoolSize, kept_ + 1))
            pool_.push_back(std::move(input));
        else
            pool_[kept_ + rng_() % (pool_.size() - kept_)] = std::move(input);
    }

    // Runs one input; whether the target took it in.
    bool step(const std::string& input) {
        const bool taken = runOne(input, options_.timeout);
        ++runs_;
        if (taken) ++taken_;
        if (elapsed() >= lastReport_ + kReportEvery) {
            lastReport_ = elapsed();
            report("pulse");
        }
        return taken;
    }

    bool spent() const {
        return (options_.runs > 0 && runs_ >= options_.runs) ||
               (options_.seconds >= 0 && elapsed() >= options_.seconds);
    }

    double elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    void report(const char* what) const {
        const double seconds = elapsed();
        std::fprintf(stderr, "#%llu\t%s\truns/s: %.0f\telapsed: %.1f s\ttaken in: %.0f%%\tpool: %zu\n",
                     static_cast<unsigned long long>(runs_), what, seconds > 0 ? runs_ / seconds : 0.0,
                     seconds, runs_ > 0 ? 100.0 * taken_ / runs_ : 0.0, pool_.size());
    }

    using Clock = std::chrono::steady_clock;
    const Options& options_;
    const std::vector<std::string> seeds_;
    const Mutator structured_;
    std::vector<std::string> pool_;
    std::size_t kept_ = 0;
    Rng rng_;
    std::uint64_t runs_ = 0;
    std::uint64_t taken_ = 0;
    Clock::time_point start_ = Clock::now();
    double lastReport_ = 0;
};

}  // namespace

int runFuzzer(int argc, char** argv, const Driver& driver) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--seconds S] [--runs N] [--seed K] [--max-len BYTES] [--timeout S] "
                     "[--crashes DIR] CORPUS_FOLDER|INPUT_FILE...\n",
                     argv[0]);
        return 2;
    }
    std::snprintf(crashFolder, sizeof crashFolder, "%s", options.crashes.c_str());
    watchForCrashes();
    std::vector<std::string> folders;
    for (const std::string& path : options.paths) {
        if (std::filesystem::is_directory(path)) {
            folders.push_back(path);
            continue;
        }
        if (!std::filesystem::is_regular_file(path)) {
            std::fprintf(stderr, "fuzz: no file or folder %s\n", path.c_str());
            return 2;
        }
        runOne(fileText(path), options.timeout);
        std::fprintf(stderr, "ran %s\n", path.c_str());
    }
    if (folders.empty()) return 0;
    std::vector<std::string> seeds = seedsIn(folders, driver.extension);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz: no %s seed in the corpus folders\n", driver.extension.c_str());
        return 2;
    }
    std::fprintf(stderr, "fuzz: %zu seeds, seed %llu\n", seeds.size(),
                 static_cast<unsigned long long>(options.seed));
    Loop(options, driver, std::move(seeds)).run();
    return 0;
}

}  // namespace carom::fuzz
