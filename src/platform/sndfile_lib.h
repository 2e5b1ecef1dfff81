// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libsndfile, opened the first time a sound file is read rather than linked: with its codecs
// (FLAC, Vorbis, Opus, MPEG) it is most of a megabyte resident in every process that links it,
// and a design without a sound track, a script or an export never reads one.
#include <sndfile.h>

namespace quillon {

struct SndfileLib {
  decltype(&sf_open) open;
  decltype(&sf_open_fd) openFd;
  decltype(&sf_readf_float) readfFloat;
  decltype(&sf_close) close;
  decltype(&sf_strerror) strerror;
};

// The library's functions, opened once for the process; null when it cannot be opened, with why
// in why (when given).
const SndfileLib* Sndfile(const char** why = nullptr);

}  // namespace quillon
