// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/aubio_lib.h"

#include <dlfcn.h>

#include <string>

namespace quillon {

namespace {

struct Opened {
  AubioLib lib{};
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
  // Kept open for the life of the process: the detector may run again on any track.
  void* h = dlopen(QUILLON_AUBIO_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    o.why = e ? e : QUILLON_AUBIO_SONAME " cannot be opened";
    return o;
  }
  AubioLib& l = o.lib;
  o.ok = Take(h, "new_aubio_tempo", l.newTempo) && Take(h, "del_aubio_tempo", l.delTempo) &&
         Take(h, "aubio_tempo_do", l.tempoDo) && Take(h, "aubio_tempo_get_last_ms", l.tempoLastMs) &&
         Take(h, "aubio_tempo_get_bpm", l.tempoBpm) && Take(h, "new_aubio_pvoc", l.newPvoc) &&
         Take(h, "del_aubio_pvoc", l.delPvoc) && Take(h, "aubio_pvoc_do", l.pvocDo) &&
         Take(h, "new_fvec", l.newFvec) && Take(h, "del_fvec", l.delFvec) && Take(h, "new_cvec", l.newCvec) &&
         Take(h, "del_cvec", l.delCvec);
  if (!o.ok) o.why = std::string(QUILLON_AUBIO_SONAME " lacks a function the detector needs");
  return o;
}

}  // namespace

const AubioLib* Aubio(const char** why) {
  static const Opened opened = Open();
  if (why) *why = opened.why.c_str();
  return opened.ok ? &opened.lib : nullptr;
}

}  // namespace quillon
