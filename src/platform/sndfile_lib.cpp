// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sndfile_lib.h"

#include "platform/shared_library.h"

namespace quillon {

// Kept open for the life of the process: the sound track, the beats and the timecode input all
// read through it.
const SndfileLib* Sndfile(const char** why) {
  static const OpenedLibrary<SndfileLib> opened =
      OpenLibrary<SndfileLib>(QUILLON_SNDFILE_SONAME, "a function the program needs", [](void* h, SndfileLib& l) {
        return TakeFunction(h, "sf_open", l.open) && TakeFunction(h, "sf_open_fd", l.openFd) &&
               TakeFunction(h, "sf_readf_float", l.readfFloat) && TakeFunction(h, "sf_close", l.close) &&
               TakeFunction(h, "sf_strerror", l.strerror);
      });
  return opened.get(why);
}

}  // namespace quillon
