// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Space key of every window: plays and stops the show, the sound track when one is open.
namespace quillon {

class Fountain;

// With a track open: pause it while it plays, else play it. Without one: "Стоп" while the
// program runs, else "Пуск" when it is enabled.
void ToggleShowPlayback(Fountain& f);

// Wraps the key handler of every window so that Space reaches ToggleShowPlayback first and is
// swallowed there; the window's own handler sees every other key as before.
void InstallSpaceKey(Fountain& f);

inline constexpr int kSpaceKey = 32;

}  // namespace quillon
