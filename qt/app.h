// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace quillon {

// The desktop program, or with --script FILE the automation runner.
int RunQuillon(int argc, char** argv);

// "quillon VERSION (GIT DESCRIPTION)", as --version prints it.
std::string VersionText();

// Waits ms of real time while the event loop delivers events (a script's sleep).
void WaitWithEvents(int ms);

}  // namespace quillon
