#include "engine/platform/gl_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>

namespace carom {
namespace {

constexpr int kAnswerMilliseconds = 3000;

// The GL_RENDERER string of a context on a hidden 1 × 1 window; SDL's video must be started.
std::optional<std::string> askGl() {
    std::optional<std::string> name;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return name;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        using GetString = const GLubyte* (*)(GLenum);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr)
            name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return name;
}

bool singleThreaded() {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return !error && std::distance(tasks, std::filesystem::directory_iterator{}) == 1;
}

// In the child: asks, writes the name to `out` and leaves without running this process's exit
// handlers (they belong to the parent).
[[noreturn]] void answerInChild(int out) {
    std::optional<std::string> name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) name = askGl();
    if (name) {
        const ssize_t written = write(out, name->data(), name->size());
        _exit(written == static_cast<ssize_t>(name->size()) ? 0 : 1);
    }
    _exit(1);
}

}  // namespace

GlProbe::GlProbe() {
    int ends[2];
    if (!singleThreaded() || pipe(ends) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        answerInChild(ends[1]);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return;
    }
    child_ = child;
    pipe_ = ends[0];
}

GlProbe::~GlProbe() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (pipe_ >= 0) close(pipe_);
}

std::optional<std::string> GlProbe::answer() {
    if (!answered_) {
        answer_ = child_ > 0 ? readChild() : askGl();
        answered_ = true;
    }
    return answer_;
}

std::optional<std::string> GlProbe::readChild() {
    std::string name;
    pollfd ready{pipe_, POLLIN, 0};
    // The child writes once and exits: read to the end of the pipe, unless the time runs out.
    bool ended = false;
    while (!ended) {
        const int events = poll(&ready, 1, kAnswerMilliseconds);
        if (events < 0 && errno == EINTR) continue;
        if (events <= 0) break;
        char buffer[256];
        const ssize_t got = read(pipe_, buffer, sizeof buffer);
        if (got > 0) name.append(buffer, static_cast<std::size_t>(got));
        ended = got == 0 || (got < 0 && errno != EINTR);
    }
    // A child that has not closed the pipe by now is stuck in its driver: the destructor stops it.
    int status = 0;
    if (!ended || waitpid(child_, &status, 0) != child_) return std::nullopt;
    child_ = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return name;
}

}  // namespace carom
