#pragma once

namespace quillon {

// The desktop program, or with --script FILE the automation runner.
int RunQuillon(int argc, char** argv);

}  // namespace quillon
