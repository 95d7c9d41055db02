/*
 * Checks that GlProbe can name the OpenGL renderer while this process maps no additional GL
 * library. The test lists the mapped GL files before the probe exists and again after it has
 * answered, and the two sets must be equal.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/gl_probe.h"

namespace carom {
namespace {

// The OpenGL libraries and drivers mapped into this process.
std::set<std::string> glLibraries() {
    // A library usually has several mappings; the set keeps its path once.
    std::set<std::string> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // Anonymous mappings and entries such as [heap] have no path, hence no slash.
        const std::size_t path = line.find('/');
        if (path == std::string::npos) continue;
        const std::string file = line.substr(path);
        if (file.find("libGL") != std::string::npos || file.find("_dri") != std::string::npos ||
            file.find("libLLVM") != std::string::npos)
            found.insert(file);
    }
    return found;
}

// Run under a display (CTest runs it again under Xvfb).
TEST(GlProbe, NamesTheGlRendererWithoutLoadingItsDriverHere) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const std::set<std::string> before = glLibraries();
    GlProbe probe;
    const std::optional<std::string> name = probe.answer();
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());
    EXPECT_EQ(probe.answer(), name);
    EXPECT_EQ(glLibraries(), before);
}

}  // namespace
}  // namespace carom
