#include "engine/audio/quiet_sound_libraries.h"

#include <cstdlib>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace carom {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// alsa-lib's error handler, declared here so the game needs ALSA neither to build nor to run.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// OpenAL Soft's ALSA backend loads the same shared libasound, so the handler set here is the one
// its failed probes call. The library stays loaded for the life of the process, handler and all.
void quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(dropAlsaError);
}
#else
void quietAlsa() {}
#endif

}  // namespace

void quietSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL") || std::getenv("ALSOFT_LOGFILE")) return;
    // Read by OpenAL Soft when it first starts up, at the first device opened.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    quietAlsa();
}

}  // namespace carom
