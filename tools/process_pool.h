#pragma once

#include <functional>
#include <string>
#include <vector>

namespace carom {

// Runs `work` for every index from 0 to count − 1 in `processes` forked copies of this process,
// each taking every processes-th index, and gathers what each call returned (one line of text,
// no line break) by index. The game keeps its screen, level and player in process-wide pointers,
// so one scene per process is the safe way to run many at once. `progress` is called in this
// process with the number of calls done so far, as results arrive. A call whose process died
// leaves its result empty. Fork before anything opens a sound device or starts a thread.
std::vector<std::string> runInProcesses(int count, int processes, const std::function<std::string(int)>& work,
                                        const std::function<void(int)>& progress);

// The number of cores.
int coreCount();

}  // namespace carom
