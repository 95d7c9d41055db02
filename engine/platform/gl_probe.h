#pragma once

#include <optional>
#include <string>

namespace carom {

// Asks this machine's OpenGL which renderer it is (its GL_RENDERER string), through a hidden
// window's context. The asking happens in a forked child while this process still has a single
// thread, so the driver it loads never stays here: Mesa's software rasteriser brings a compiler
// of some 60 MB, which the window then does not need. With more threads (forking would copy
// their locks mid-use) it asks in this process when the answer is wanted.
class GlProbe {
public:
    // Starts asking; call before SDL's video is started in this process.
    GlProbe();
    // A child still asking is stopped and reaped.
    ~GlProbe();
    GlProbe(const GlProbe&) = delete;
    GlProbe& operator=(const GlProbe&) = delete;

    // The GL_RENDERER string, or nothing when no context could be made or the child did not answer
    // within a few seconds. Asking in this process needs SDL's video started by then. Later calls
    // give the first answer again.
    std::optional<std::string> answer();

private:
    std::optional<std::string> readChild();

    int child_ = -1;
    int pipe_ = -1;
    bool answered_ = false;
    std::optional<std::string> answer_;
};

}  // namespace carom
