#include "engine/render/partial_present.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstring>

namespace carom {
namespace {

std::atomic<bool> copyFailed{false};

}  // namespace

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using QueryExtension = Bool (*)(Display*, const char*, int*, int*, int*);

// The copy goes to the X server as an image put (MIT-SHM's, or the core one without it); one that
// does not fit the driver's buffer is refused with an X error, which by default ends the program.
constexpr int kCorePutImage = 72;
constexpr int kShmPutImage = 3;
int shmOpcode = -1;
ErrorHandler previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    const bool put = error->request_code == kCorePutImage ||
                     (error->request_code == shmOpcode && error->minor_code == kShmPutImage);
    if (put) {
        copyFailed = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// Xlib's own functions, from the library SDL already loaded (this program does not link it).
bool catchFailedCopies(Display* display) {
    void* xlib = SDL_LoadObject("libX11.so.6");
    auto setHandler =
        xlib ? reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler")) : nullptr;
    auto query = xlib ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension")) : nullptr;
    if (!setHandler || !query) return false;
    int event = 0, error = 0;
    if (!query(display, "MIT-SHM", &shmOpcode, &event, &error)) shmOpcode = -1;
    if (!previousHandler) previousHandler = setHandler(onXError);
    return true;
}

}  // namespace

std::optional<PartialPresent> PartialPresent::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
    // GLX's own functions, asked for by name: SDL loads the OpenGL library. No current GLX
    // context means SDL drew through EGL.
    auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!current || !extensions || !copy || !current()) return std::nullopt;
    Display* display = info.info.x11.display;
    const char* names = extensions(display, DefaultScreen(display));
    if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer") || !catchFailedCopies(display))
        return std::nullopt;
    const ::Window drawable = info.info.x11.window;
    return PartialPresent([=](int x, int y, int w, int h) { copy(display, drawable, x, y, w, h); });
}

#else

std::optional<PartialPresent> PartialPresent::open(SDL_Window*) { return std::nullopt; }

#endif

void PartialPresent::show(const std::vector<PixelArea>& areas, int height) const {
    for (const PixelArea& a : areas) copy_(a.x0, height - a.y1, a.x1 - a.x0, a.y1 - a.y0);
}

bool PartialPresent::lost() const { return copyFailed.exchange(false); }

}  // namespace carom
