/*
 * Converts between float clips and RIFF wave bytes held whole in memory. writeWav builds a 44-byte
 * header and 16-bit samples, then writes them in one go. readWav walks the chunks: readFormat
 * fills a Format from "fmt ", and the first "data" chunk is decoded by that format with sampleAt
 * and ends the walk. Numbers are handled byte by byte, low byte first, so the result does not
 * depend on the machine's byte order.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace carom {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Reads up to 4 bytes, low first: 0x10 0x27 gives 0x2710 = 10000. It does not check the range, so
// callers must keep at + bytes within `in`.
std::uint32_t get(const std::vector<unsigned char>& in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

bool readFormat(const std::vector<unsigned char>& in, std::size_t at, std::size_t size, Format& f) {
    // A shorter chunk leaves `f` as it was, and the false result makes readWav reject the data
    // that follows.
    if (size < 16) return false;
    f.tag = static_cast<std::uint16_t>(get(in, at, 2));
    f.channels = static_cast<int>(get(in, at + 2, 2));
    f.rate = static_cast<int>(get(in, at + 4, 4));
    f.bits = static_cast<int>(get(in, at + 14, 2));
    // An extensible header keeps the real format in the first two bytes of its sub-format GUID.
    if (f.tag == kFormatExtensible && size >= 26) f.tag = static_cast<std::uint16_t>(get(in, at + 24, 2));
    return true;
}

float sampleAt(const std::vector<unsigned char>& in, std::size_t at, const Format& f) {
    if (f.tag == kFormatFloat) {
        std::uint32_t bits = get(in, at, 4);
        float v;
        // Copies the bit pattern; a plain conversion would turn the bits into a whole number
        // instead.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // The cast brings the sign back: 0x8000 becomes -32768, which gives -1.0.
    auto v = static_cast<std::int16_t>(get(in, at, 2));
    return static_cast<float>(v) / 32768.0f;
}

}  // namespace

bool writeWav(const AudioClip& clip, const std::filesystem::path& path) {
    const auto channels = static_cast<std::uint16_t>(clip.channels);
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(clip.rate));
    // Bytes a second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    put32(out, static_cast<std::uint32_t>(clip.rate) * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : clip.samples) {
        // 0.5 becomes 16383.5, rounds to 16384 and reads back as exactly 0.5. Clamping keeps
        // louder samples from wrapping round to the other sign.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<std::uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::optional<AudioClip> readWav(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::vector<unsigned char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        error = path.string() + " is not a wave file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        std::size_t size = get(in, at + 4, 4);
        std::size_t body = at + 8;
        // A writer that never finished leaves the data size unset: take what is there.
        std::size_t end = std::min(in.size(), body + size);
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0) {
            haveFormat = readFormat(in, body, end - body, format);
        } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
            // Samples cannot be decoded until the format is known, so a "data" chunk ahead of "fmt
            // " fails here.
            if (!haveFormat || format.channels < 1 || format.rate < 1 ||
                !((format.tag == kFormatPcm && format.bits == 16) ||
                  (format.tag == kFormatFloat && format.bits == 32))) {
                error = path.string() + ": unsupported sample format";
                return std::nullopt;
            }
            AudioClip clip;
            clip.name = path.filename().string();
            clip.rate = format.rate;
            clip.channels = format.channels;
            const std::size_t step = static_cast<std::size_t>(format.bits / 8);
            // Whole-number division drops an incomplete last sample.
            const std::size_t count = (end - body) / step;
            clip.samples.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                clip.samples.push_back(sampleAt(in, body + i * step, format));
            return clip;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one pad byte. A size past
        // the end of the file just ends the loop.
        at = body + size + (size & 1);
    }
    error = path.string() + ": no sample data";
    return std::nullopt;
}

}  // namespace carom
