// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// aubio, opened the first time a track's beats are detected rather than linked: the library
// brings libavcodec, libavformat and their codecs with it, some 24 MB resident in every process
// that links it, which a designer who never opens a sound track should not pay.
#include <aubio/aubio.h>

namespace quillon {

struct AubioLib {
  decltype(&new_aubio_tempo) newTempo;
  decltype(&del_aubio_tempo) delTempo;
  decltype(&aubio_tempo_do) tempoDo;
  decltype(&aubio_tempo_get_last_ms) tempoLastMs;
  decltype(&aubio_tempo_get_bpm) tempoBpm;
  decltype(&new_aubio_pvoc) newPvoc;
  decltype(&del_aubio_pvoc) delPvoc;
  decltype(&aubio_pvoc_do) pvocDo;
  decltype(&new_fvec) newFvec;
  decltype(&del_fvec) delFvec;
  decltype(&new_cvec) newCvec;
  decltype(&del_cvec) delCvec;
};

// The library's functions, opened once for the process; null when it cannot be opened, with why
// in why (when given).
const AubioLib* Aubio(const char** why = nullptr);

}  // namespace quillon
