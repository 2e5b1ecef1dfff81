// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/aubio_lib.h"

#include "platform/shared_library.h"

namespace quillon {

// Kept open for the life of the process: the detector may run again on any track.
const AubioLib* Aubio(const char** why) {
  // The static is initialised once, even with several threads calling, and keeps a failure as well
  // as a success: later calls get the first outcome and do not try again.
  static const OpenedLibrary<AubioLib> opened =
      OpenLibrary<AubioLib>(QUILLON_AUBIO_SONAME, "a function the detector needs", [](void* h, AubioLib& l) {
        // The chain stops at the first function that cannot be taken and yields false. Names are
        // looked up as text, so each must stay paired with the field declared from the same
        // function.
        return TakeFunction(h, "new_aubio_tempo", l.newTempo) && TakeFunction(h, "del_aubio_tempo", l.delTempo) &&
               TakeFunction(h, "aubio_tempo_do", l.tempoDo) && TakeFunction(h, "aubio_tempo_get_last_ms", l.tempoLastMs) &&
               TakeFunction(h, "aubio_tempo_get_bpm", l.tempoBpm) && TakeFunction(h, "new_aubio_pvoc", l.newPvoc) &&
               TakeFunction(h, "del_aubio_pvoc", l.delPvoc) && TakeFunction(h, "aubio_pvoc_do", l.pvocDo) &&
               TakeFunction(h, "new_fvec", l.newFvec) && TakeFunction(h, "del_fvec", l.delFvec) &&
               TakeFunction(h, "new_cvec", l.newCvec) && TakeFunction(h, "del_cvec", l.delCvec);
      });
  return opened.get(why);
}

}  // namespace quillon
