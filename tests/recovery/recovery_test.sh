#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Autosave and recovery as a user meets them, with the real program under the automation runner:
# an instance killed with SIGKILL after an unsaved edit leaves a recovery file that the next start
# offers; a running instance's file is not offered to a second one; Recover, Open and Discard do
# what they say, and an unanswered question keeps the file and loads nothing.
# Usage: recovery_test.sh QUILLON WORKDIR
set -uo pipefail
quillon=$1
work=$2
rm -rf "$work" && mkdir -p "$work/data" "$work/projects"
export QUILLON_DATA_DIR=$work/data QT_QPA_PLATFORM=offscreen
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done' EXIT
run() { printf '%b' "$1" | "$quillon" --script - 2>&1; }
# Starts a script that ends by sleeping, waits for its recovery file, and leaves it running.
start_and_autosave() {
  printf '%b' "$1" | "$quillon" --script - >"$work/killed.out" 2>&1 &
  pids+=($!)
  victim=$!
  for _ in $(seq 100); do compgen -G "$work/data/*.qln" >/dev/null && return 0; sleep 0.1; done
  fail "no recovery file was written: $(cat "$work/killed.out")"
}
expect() {  # OUTPUT LINE WHAT
  grep -qxF -- "$2" <<<"$1" || fail "$3: no line '$2' in: $1"
}
recovery_files() { compgen -G "$work/data/*.qln" | wc -l; }

# 1. A design never saved, killed after an autosave.
start_and_autosave 'set frm1.vsbHeight 12\nautosave\nsleep 600000\n'
# A second instance while the first runs: its file is no crash and is not offered.
out=$(run 'print Modified\n')
grep -q '^question:' <<<"$out" && fail "a running instance's autosave was offered: $out"
kill -9 "$victim"; wait "$victim" 2>/dev/null
[[ $(recovery_files) == 1 ]] || fail "the killed instance left $(recovery_files) recovery files"
# Unanswered, the question is printed, nothing is loaded and the file stays.
out=$(run 'print Modified\nprint frm1.vsbHeight\n')
grep -q '^question: Найдено автосохранение проекта Без имени от ' <<<"$out" || fail "no recovery question: $out"
expect "$out" "Modified = False" "unanswered recovery"
expect "$out" "frm1.vsbHeight = 10" "unanswered recovery"
[[ $(recovery_files) == 1 ]] || fail "an unanswered question removed the recovery file"
# Recover gives the edited design, unsaved.
out=$(run 'answer recover\nprint Modified\nprint frm1.vsbHeight\nprint Title\n')
expect "$out" "Modified = True" "recover"
expect "$out" "frm1.vsbHeight = 12" "recover"
expect "$out" "Title = Verdane-Quillon.m v4.0 - Без имени *" "recover"
[[ $(recovery_files) == 0 ]] || fail "a clean end after recovery left the file"

# 2. A saved project edited and killed: Recover keeps its file's name, so Сохранить writes there.
p=$work/projects/park.qln
start_and_autosave "dialog $p\nclick frmMDI.mnuSave_As_qln\nset frm1.vsbHeight 20\nautosave\nsleep 600000\n"
kill -9 "$victim"; wait "$victim" 2>/dev/null
out=$(run 'answer recover\nprint Title\nprint frm1.vsbHeight\nclick frmMDI.mnuSave\nprint Modified\n')
expect "$out" "Title = Verdane-Quillon.m v4.0 - park.qln *" "recover a saved project"
expect "$out" "frm1.vsbHeight = 20" "recover a saved project"
expect "$out" "Modified = False" "save after recovery"
out=$(run "dialog $p\nclick frmMDI.mnuLoadFileProg_qln\nprint frm1.vsbHeight\n")
expect "$out" "frm1.vsbHeight = 20" "the save after recovery"

# 3. Open the saved file instead: the file's design, and the recovery goes.
start_and_autosave "dialog $p\nclick frmMDI.mnuLoadFileProg_qln\nset frm1.vsbHeight 30\nautosave\nsleep 600000\n"
kill -9 "$victim"; wait "$victim" 2>/dev/null
out=$(run 'answer open\nprint Title\nprint frm1.vsbHeight\nprint Modified\n')
expect "$out" "Title = Verdane-Quillon.m v4.0 - park.qln" "open the saved file"
expect "$out" "frm1.vsbHeight = 20" "open the saved file"
[[ $(recovery_files) == 0 ]] || fail "Open left the recovery file"

# 4. Discard removes it and loads nothing.
start_and_autosave 'set frm1.vsbHeight 5\nautosave\nsleep 600000\n'
kill -9 "$victim"; wait "$victim" 2>/dev/null
out=$(run 'answer discard\nprint frm1.vsbHeight\n')
expect "$out" "frm1.vsbHeight = 10" "discard"
[[ $(recovery_files) == 0 ]] || fail "Discard left the recovery file"

# 5. A save removes this instance's recovery file.
start_and_autosave "set frm1.vsbHeight 7\nautosave\nsleep 1500\ndialog $work/projects/other.qln\nclick frmMDI.mnuSave_As_qln\nsleep 600000\n"
for _ in $(seq 100); do [[ $(recovery_files) == 0 ]] && break; sleep 0.1; done
[[ $(recovery_files) == 0 ]] || fail "a save left the recovery file"
kill -9 "$victim"; wait "$victim" 2>/dev/null

((fails == 0)) && echo "recovery checks passed"
exit $((fails > 0))
