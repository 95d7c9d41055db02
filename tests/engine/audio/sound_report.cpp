// Renders every sound definition under assets/Audio and prints what each measures (peak, RMS,
// attack, spectrum), optionally writing each as a wave file to listen to:
//   audio_sound_report [output folder]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/clip_library.h"
#include "engine/audio/clip_stats.h"
#include "engine/audio/wav_file.h"

int main(int argc, char** argv) {
    using namespace carom;
    ClipLibrary& library = ClipLibrary::shared();
    const std::filesystem::path out = argc > 1 ? argv[1] : "";
    if (!out.empty()) std::filesystem::create_directories(out);
    std::printf("%-28s %7s %7s %7s %7s %7s %8s %6s\n", "clip", "length", "peak", "peakdB", "rmsdB", "loud",
                "centroid", "low%");
    int broken = 0;
    for (const std::string& path : ClipLibrary::definitionPaths(ClipLibrary::root())) {
        auto clip = library.get(path);
        if (!clip) {
            ++broken;
            continue;
        }
        ClipStats s = measureClip(*clip);
        std::printf("%-28s %7.3f %7.3f %7.1f %7.1f %7.1f %8.0f %6.1f  attack %.1f ms\n", path.c_str(),
                    s.length, s.peak, levelDb(s.peak), levelDb(s.rms), levelDb(s.loudRms), s.centroid,
                    100 * s.lowShare, 1000 * s.attack);
        if (!out.empty()) {
            std::string name = path;
            for (char& c : name)
                if (c == '/') c = '_';
            writeWav(*clip, out / (name + ".wav"));
        }
    }
    return broken == 0 ? 0 : 1;
}
