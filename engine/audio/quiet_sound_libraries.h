#pragma once

namespace carom {

// Stops the sound libraries under OpenAL from printing on stderr: on a machine with no sound card
// OpenAL Soft and ALSA report every failed probe there, while the device falls back to its
// loopback device and says so in one log line. A player who sets ALSOFT_LOGLEVEL (or
// ALSOFT_LOGFILE) asked for those reports, and gets them. Call before the first OpenAL call.
void quietSoundLibraries();

}  // namespace carom
