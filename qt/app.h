// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>

namespace quillon {

class Fountain;

// What the command line asks for beyond the script: a file to open and a language.
struct StartOptions {
  QString file;
  bool english = false;
};
// Opens the file and chooses the language the command line asked for.
void ApplyStartOptions(Fountain& f, const StartOptions& o);

// The desktop program: makes the application object and runs until the main window closes.
using DesktopEntry = int (*)(int argc, char** argv, const StartOptions& options);
int RunDesktop(int argc, char** argv, const StartOptions& options);

// The program with --script FILE: the automation runner; without it the desktop, which a
// program built without one (desktop null) refuses. A program with a desktop hands a script to
// the runner installed beside it, the same code without the widgets and the media libraries.
int RunQuillon(int argc, char** argv, DesktopEntry desktop);

// "quillon VERSION (GIT DESCRIPTION)", as --version prints it.
std::string VersionText();

// Waits ms of real time while the event loop delivers events (a script's sleep).
void WaitWithEvents(int ms);

}  // namespace quillon
