// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sndfile_lib.h"

#include <string>

#include "platform/shared_library.h"

namespace quillon {

namespace {

struct Opened {
  SndfileLib lib{};
  bool ok = false;
  std::string why;
};

Opened Open() {
  Opened o;
  // Kept open for the life of the process: the sound track, the beats and the timecode input
  // all read through it.
  void* h = OpenSharedLibrary(QUILLON_SNDFILE_SONAME, o.why);
  if (!h) return o;
  SndfileLib& l = o.lib;
  o.ok = TakeFunction(h, "sf_open", l.open) && TakeFunction(h, "sf_open_fd", l.openFd) && TakeFunction(h, "sf_readf_float", l.readfFloat) &&
         TakeFunction(h, "sf_close", l.close) && TakeFunction(h, "sf_strerror", l.strerror);
  if (!o.ok) o.why = std::string(QUILLON_SNDFILE_SONAME " lacks a function the program needs");
  return o;
}

}  // namespace

const SndfileLib* Sndfile(const char** why) {
  static const Opened opened = Open();
  if (why) *why = opened.why.c_str();
  return opened.ok ? &opened.lib : nullptr;
}

}  // namespace quillon
