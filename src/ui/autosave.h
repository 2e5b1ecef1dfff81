// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Autosave and recovery: the unsaved design written to the recovery folder, and offered back at
// the next start when the instance that wrote it is gone.
#include <string>

namespace quillon {

class Fountain;

// How often an unsaved design is written to the recovery folder.
constexpr int kAutosaveMs = 60000;

// The recovery file's name (without extension) for the design open now: the project file's name
// and a hash of its full path, or "untitled" and this process for a design never saved.
std::string RecoveryName(Fountain& f);
// Writes the design to the recovery folder through the atomic writer, its project file's path
// inside; "" when written, else why not.
std::string WriteRecovery(Fountain& f);
// The recovery file of this instance removed (a save, a clean quit, a discard).
void RemoveRecovery(Fountain& f);
// Every 60 s while the design has unsaved changes: the frame clock's timer calls this between
// ticks.
void AutosaveIfModified(Fountain& f);
// At start: each recovery file no running instance holds and newer than its project is offered:
// Recover, Open the saved file, or Discard. Unanswered, it is kept and nothing is loaded.
void OfferRecovery(Fountain& f);

}  // namespace quillon
