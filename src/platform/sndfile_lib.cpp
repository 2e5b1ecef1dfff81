// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sndfile_lib.h"

#include <dlfcn.h>

#include <string>

namespace quillon {

namespace {

struct Opened {
  SndfileLib lib{};
  bool ok = false;
  std::string why;
};

template <class F>
bool Take(void* handle, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  return f != nullptr;
}

Opened Open() {
  Opened o;
  // Kept open for the life of the process: the sound track, the beats and the timecode input
  // all read through it.
  void* h = dlopen(QUILLON_SNDFILE_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    o.why = e ? e : QUILLON_SNDFILE_SONAME " cannot be opened";
    return o;
  }
  SndfileLib& l = o.lib;
  o.ok = Take(h, "sf_open", l.open) && Take(h, "sf_open_fd", l.openFd) && Take(h, "sf_readf_float", l.readfFloat) &&
         Take(h, "sf_close", l.close) && Take(h, "sf_strerror", l.strerror);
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
