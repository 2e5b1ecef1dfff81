// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

// Passes the command line and RunDesktop to RunQuillon and returns its result.
int main(int argc, char** argv) { return quillon::RunQuillon(argc, argv, &quillon::RunDesktop); }
