/*
 * Stores each clip as one file, a fixed header followed by the raw float samples, and reads it
 * back only if header, length and checksum agree. open settles the version folder and tests that
 * it takes files before a cache object exists, so read and write can rely on the folder. write
 * fills a temporary file and renames it; read gives up at the first check that fails. The cache
 * object holds nothing but its folder, and the one value that changes between calls is an atomic
 * counter for temporary names.
 */
#include "engine/audio/clip_cache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/audio/digest.h"

#ifndef CAROM_SYNTH_DIGEST
#error \
    "CAROM_SYNTH_DIGEST names the version of the code that makes sounds (set by engine/audio/CMakeLists.txt)"
#endif

namespace carom {

namespace {

namespace fs = std::filesystem;

// Bump with any change to the layout below.
constexpr std::uint32_t kFormat = 1;
constexpr std::array<char, 8> kMagic{'C', 'A', 'R', 'O', 'M', 'P', 'C', 'M'};
// Magic, format, rate, channels, a spare word, the sample count and the checksum.
constexpr std::size_t kHeaderBytes = 8 + 4 * 4 + 8 + 8;
constexpr const char* kVersionPrefix = "clips-";

// Tells apart writers within this process, even two storing the same key; the process id in the
// name tells apart processes.
std::atomic<unsigned> tempSerial{0};

// Fills from the last digit backwards and keeps leading zeros, so the result has 16 characters
// whatever the value: 0x2f gives fourteen zeros, then 2f.
std::string hex(std::uint64_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = digits[value & 15];
    return out;
}

// Reads errno, so call it right after the failure, before another library call can change it.
std::string lastError() { return std::error_code(errno, std::generic_category()).message(); }

// A name beside `file` that no other writer, thread or process, uses at the same time.
fs::path tempBeside(const fs::path& file) {
    // Appended piece by piece: GCC 12 at -O3 misreads the chained operator+ as an overlapping copy.
    std::string suffix = ".";
    suffix += std::to_string(getpid());
    suffix += '-';
    suffix += std::to_string(++tempSerial);
    suffix += ".tmp";
    return fs::path(file).concat(suffix);
}

std::uint64_t checksum(const std::vector<float>& samples) {
    return digest(samples.data(), samples.size() * sizeof(float), samples.size());
}

// Copies the value in the machine's own byte order and moves `at` past it. T sets the width, so
// headerOf and read must name the same types in the same order.
template <class T>
void put(std::array<unsigned char, kHeaderBytes>& header, std::size_t& at, T value) {
    std::memcpy(header.data() + at, &value, sizeof value);
    at += sizeof value;
}

template <class T>
T take(const std::array<unsigned char, kHeaderBytes>& header, std::size_t& at) {
    T value;
    std::memcpy(&value, header.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

// Offsets that result: magic 0, format 8, rate 12, channels 16, spare word 20, sample count 24,
// checksum 32, ending at 40, which is kHeaderBytes.
std::array<unsigned char, kHeaderBytes> headerOf(const AudioClip& clip) {
    std::array<unsigned char, kHeaderBytes> header{};
    std::memcpy(header.data(), kMagic.data(), kMagic.size());
    std::size_t at = kMagic.size();
    put(header, at, kFormat);
    put(header, at, static_cast<std::uint32_t>(clip.rate));
    put(header, at, static_cast<std::uint32_t>(clip.channels));
    put(header, at, std::uint32_t{0});
    put(header, at, static_cast<std::uint64_t>(clip.samples.size()));
    put(header, at, checksum(clip.samples));
    return header;
}

// Other versions' files are never read again.
void removeOtherVersions(const fs::path& folder, const fs::path& keep) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        // Entries without the prefix stay untouched. The iterator builds its paths from `folder`
        // just as open builds `keep`, so comparing them finds this version's own folder. One that
        // cannot be removed is left behind and does not fail the open.
        if (name.rfind(kVersionPrefix, 0) == 0 && it->path() != keep) fs::remove_all(it->path(), ignored);
    }
}

// Whether a file can be made in `folder` (it may exist and still be read-only).
bool takesFiles(const fs::path& folder, std::string& error) {
    const fs::path probe = tempBeside(folder / "probe");
    // The unnamed stream is closed once the condition is evaluated, so the probe is no longer open
    // when it is removed below.
    if (!std::ofstream(probe, std::ios::binary)) {
        error = lastError();
        return false;
    }
    std::error_code ignored;
    fs::remove(probe, ignored);
    return true;
}

}  // namespace

std::shared_ptr<const ClipCache> ClipCache::open(const fs::path& folder, std::string& error) {
    const fs::path own = folder / (kVersionPrefix + std::string(CAROM_SYNTH_DIGEST).substr(0, 16));
    std::error_code ec;
    fs::create_directories(own, ec);
    std::string why;
    if (ec)
        why = ec.message();
    else if (!takesFiles(own, why))
        why = "nothing can be written there: " + why;
    if (!why.empty()) {
        error = "cannot use " + folder.string() + " (" + why + ")";
        return nullptr;
    }
    // Comes after the checks, so a failed open leaves the folders of other versions as they were.
    removeOtherVersions(folder, own);
    return std::shared_ptr<const ClipCache>(new ClipCache(own));
}

std::string ClipCache::keyOf(const nlohmann::json& definition) {
    // The parsed value is written out again with its keys sorted, so {"b":1,"a":2} and
    // {"a":2,"b":1} share a key. Numbers keep their kind: 1 and 1.0 are written differently.
    return hex(digest(definition.dump(), kFormat));
}

fs::path ClipCache::fileOf(const std::string& key) const { return folder_ / (key + ".clip"); }

std::optional<AudioClip> ClipCache::read(const std::string& key, std::string name,
                                         std::string& problem) const {
    const fs::path file = fileOf(key);
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as a plain miss: `problem` stays untouched, which is how
    // the caller tells it from damage.
    if (!in) return std::nullopt;
    auto damaged = [&](const std::string& what) {
        problem = file.string() + " " + what;
        return std::nullopt;
    };
    std::array<unsigned char, kHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    if (static_cast<std::size_t>(in.gcount()) != header.size()) return damaged("is truncated");
    if (std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) return damaged("is not a clip file");
    std::size_t at = kMagic.size();
    if (take<std::uint32_t>(header, at) != kFormat) return damaged("has another format");
    AudioClip clip;
    clip.name = std::move(name);
    clip.rate = static_cast<int>(take<std::uint32_t>(header, at));
    clip.channels = static_cast<int>(take<std::uint32_t>(header, at));
    // Read only to move `at` from 20 to 24, where the count begins.
    take<std::uint32_t>(header, at);
    const auto count = take<std::uint64_t>(header, at);
    const auto sum = take<std::uint64_t>(header, at);
    if (clip.rate != kAudioRate || (clip.channels != 1 && clip.channels != 2))
        return damaged("has a garbled header");
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // The header was read, so the file holds at least that much; a garbled count cannot overflow.
    const std::uintmax_t body = ec ? 0 : size - kHeaderBytes;
    // Also keeps a garbled count from reaching resize. With 10 bytes of body, a count of 3 is
    // refused here (10 / 4 gives 2), while a count of 2 passes and fails the next line, as 10 is
    // not 8.
    if (body / sizeof(float) < count) return damaged("is truncated");
    if (body != count * sizeof(float)) return damaged("has bytes past its end");
    clip.samples.resize(count);
    in.read(reinterpret_cast<char*>(clip.samples.data()),
            static_cast<std::streamsize>(count * sizeof(float)));
    if (static_cast<std::uint64_t>(in.gcount()) != count * sizeof(float)) return damaged("is truncated");
    if (checksum(clip.samples) != sum) return damaged("does not match its checksum");
    return clip;
}

bool ClipCache::write(const std::string& key, const AudioClip& clip, std::string& problem) const {
    const fs::path file = fileOf(key);
    // In the same folder as the target, so the rename stays within one file system.
    const fs::path temp = tempBeside(file);
    auto failed = [&](const std::string& why) {
        problem = "cannot write " + file.string() + " (" + why + ")";
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    };
    {
        // The stream has a block of its own so that the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return failed(lastError());
        const std::array<unsigned char, kHeaderBytes> header = headerOf(clip);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
        // Flushed by hand so that a full disk shows up in the check below; the stream's destructor
        // would report nothing.
        out.flush();
        if (!out) return failed(lastError());
    }
    // Readers see the old file or the whole new one, never a part.
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) return failed(ec.message());
    return true;
}

}  // namespace carom
