#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and build file of the repository names its licence in its first lines, so
# a file copied out of the tree still says under which terms it may be used.
#   spdx_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
while IFS= read -r f; do
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || { echo "FAIL: no SPDX line in $f"; missing=1; }
done < <(git ls-files '*.cpp' '*.h' '*.inc' '*.sh' '*.cmake' '*.py' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run')
((missing == 0)) && echo "every source file names its licence"
exit $missing
