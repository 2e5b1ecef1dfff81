// SPDX-License-Identifier: GPL-3.0-or-later
// The script runner on its own: quillon --script hands its scripts here. It links no widgets and
// no media library, so that a script (a render, an export, a test) runs in less memory.
#include "app.h"

int main(int argc, char** argv) { return quillon::RunQuillon(argc, argv, nullptr); }
