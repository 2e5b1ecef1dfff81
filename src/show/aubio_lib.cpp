// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/aubio_lib.h"

#include <string>

#include "platform/shared_library.h"

namespace quillon {

namespace {

struct Opened {
  AubioLib lib{};
  bool ok = false;
  std::string why;
};

Opened Open() {
  Opened o;
  // Kept open for the life of the process: the detector may run again on any track.
  void* h = OpenSharedLibrary(QUILLON_AUBIO_SONAME, o.why);
  if (!h) return o;
  AubioLib& l = o.lib;
  o.ok = TakeFunction(h, "new_aubio_tempo", l.newTempo) && TakeFunction(h, "del_aubio_tempo", l.delTempo) &&
         TakeFunction(h, "aubio_tempo_do", l.tempoDo) && TakeFunction(h, "aubio_tempo_get_last_ms", l.tempoLastMs) &&
         TakeFunction(h, "aubio_tempo_get_bpm", l.tempoBpm) && TakeFunction(h, "new_aubio_pvoc", l.newPvoc) &&
         TakeFunction(h, "del_aubio_pvoc", l.delPvoc) && TakeFunction(h, "aubio_pvoc_do", l.pvocDo) &&
         TakeFunction(h, "new_fvec", l.newFvec) && TakeFunction(h, "del_fvec", l.delFvec) && TakeFunction(h, "new_cvec", l.newCvec) &&
         TakeFunction(h, "del_cvec", l.delCvec);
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
