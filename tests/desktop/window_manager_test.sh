#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program under a real window manager: who owns which window, what stays above what,
# and where the start layout puts the windows after the main window moves and is maximised.
# Starts an X server of its own (Xvfb picks a free display itself: xvfb-run -a can race another
# run for the same number) and the window manager; leaves screenshots in OUTDIR.
# Usage: window_manager_test.sh QUILLON OUTDIR
set -uo pipefail
quillon=$1
out=$2
mkdir -p "$out"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
for tool in Xvfb openbox xdotool wmctrl xprop xwininfo import; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh --tests"; exit 1; }
done

app='' wm='' xvfb=''
trap 'kill $app $wm $xvfb 2>/dev/null; wait 2>/dev/null' EXIT
rm -f "$out/display" && mkfifo "$out/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 display <"$out/display" || { echo "FAIL: the X server did not start"; exit 1; }
rm -f "$out/display"
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
# Settings of its own: a kept arrangement in the user's settings would move the windows.
rm -rf "$out/config" && mkdir -p "$out/config"
export XDG_CONFIG_HOME=$out/config
openbox >"$out/openbox.log" 2>&1 &
wm=$!
# A program started before the window manager has taken the screen can have its first window
# mapped by nobody; the client list is the last thing the manager sets up.
for _ in $(seq 100); do xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q 'window id' || { echo "FAIL: the window manager did not start"; exit 1; }
"$quillon" >"$out/quillon.log" 2>&1 &
app=$!

# The id of the shown window whose title is exactly $1 (titles hold brackets: no regex).
win() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id")" == "$1" ]] && { printf '0x%x\n' "$id"; return; }
  done
}
# The id of the shown window whose title starts with $1.
win_prefix() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id")" == "$1"* ]] && { printf '0x%x\n' "$id"; return; }
  done
}
wait_for() { for _ in $(seq 300); do [[ -n "$($1 "$2")" ]] && return 0; sleep 0.1; done; return 1; }
# Outer rectangle (frame included): left top right bottom.
frame() {
  local x y w h ext l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"${ext:-0 0 0 0}"
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }
# Position of window $1 in the stacking order, bottom first.
stack_index() {
  local k=0 id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    k=$((k + 1))
    ((id == $1)) && { echo $k; return; }
  done
  echo 0
}
above() { (($(stack_index "$1") > $(stack_index "$2"))); }
viewable() { xwininfo -id "$1" | grep -q IsViewable; }
settle() { sleep "${1:-0.6}"; }
# True once the command holds, tried for up to 3 s: the window manager restacks and maps in
# steps of its own, later on a busy machine.
eventually() { for _ in $(seq 15); do "$@" && return 0; sleep 0.2; done; return 1; }
hidden() { ! viewable "$1"; }
iconic() { xprop -id "$1" WM_STATE | grep -q Iconic; }

main_title="Verdane-Quillon.m v4.0"
wait_for win "$main_title" || { echo "FAIL: the main window did not appear"; wmctrl -l; ps -o pid,stat,time,cmd -p $app; exit 1; }
wait_for win_prefix " 3D вид" || { echo "FAIL: the view window did not appear"; exit 1; }
settle 1.5
main=$(win "$main_title")
graph=$(win_prefix " 3D вид")
grp=$(win "  Параметры группы")
import -window root "$out/start_layout.png"

# Ownership: every tool window of the layout is transient for the main window.
for title in "  3D Вид " "  Фон" "  Чаша " "Распределение напора по насадкам в группе[в % от ВысотаМакс]" \
  "  Управление группами" "  Параметры группы" "  Тип насадок в группе (банк насадок)"; do
  id=$(win "$title")
  if [[ -z "$id" ]]; then fail "'$title' is not shown at start"; continue; fi
  [[ $((16#${id#0x})) -eq $(($(transient_for "$id"))) ]] && fail "'$title' owns itself"
  [[ $(($(transient_for "$id"))) -eq $((main)) ]] || fail "'$title' is not owned by the main window"
done
[[ $(($(transient_for "$graph"))) -eq $((main)) ]] || fail "the view window is not owned by the main window"

# The frame each window asks for: a close box only where its form has a control box, never
# minimise or maximise (tool windows go with the main window), a fixed size but for the view.
# openbox draws its theme's buttons on every window whatever is asked, so what the program asks
# is what is checked here.
asked() {  # "CLOSE MINMAX RESIZABLE" as 0/1
  local hints flags fn close=1 minmax=1 resizable=1
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r flags fn _ <<<"$hints"
  if ((${flags:-0} & 1)); then
    close=$(((fn & 0x20) != 0)) minmax=$(((fn & 0x18) != 0))
  fi
  local min max
  min=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*minimum size: //p')
  max=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*maximum size: //p')
  [[ -n "$min" && "$min" == "$max" ]] && resizable=0
  echo "$close $minmax $resizable"
}
while IFS='|' read -r title want; do
  id=$(win "$title")
  [[ -z "$id" ]] && id=$(win_prefix "$title")
  [[ -z "$id" ]] && { fail "'$title' is not shown to check its frame"; continue; }
  got=$(asked "$id")
  [[ "$got" == "$want" ]] || fail "'$title' asks for close/minmax/resize $got, its form gives $want"
done <<'EOF_FRAMES'
  3D Вид |0 0 0
  Фон|1 0 0
  Чаша |1 0 0
Распределение напора по насадкам в группе[в % от ВысотаМакс]|0 0 0
 3D вид|0 0 1
  Управление группами|1 0 0
  Параметры группы|1 0 0
  Тип насадок в группе (банк насадок)|1 0 0
EOF_FRAMES

# The view window stays above the main window whatever the user clicks.
check_graph_on_top() {
  eventually viewable "$graph" || fail "after $1 the view window is not shown"
  eventually above "$graph" "$main" || fail "after $1 the view window is behind the main window"
}
read -r ml mt mr mb < <(frame "$main")
xdotool mousemove $((ml + 30)) $((mt + 30)) click 1; settle 0.4; xdotool key Escape; settle
check_graph_on_top "a click on the menu bar"
xdotool mousemove $(((ml + mr) / 2)) $((mb - 40)) click 1; settle
check_graph_on_top "a click on the main window's background"
for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
  [[ $((id)) -eq $((main)) ]] && continue
  read -r l t r b < <(frame "$id")
  xdotool mousemove $(((l + r) / 2)) $((t + 8)) click 1; settle 0.3
  check_graph_on_top "a click on the title of $(xdotool getwindowname "$id")"
done

# "КоррСтр" opens the jets window over the group window, owned by it and centred on it.
read -r gx gy < <(xwininfo -id "$grp" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool mousemove $((gx + (2460 + 450) / 15)) $((gy + (1245 + 150) / 15)) click 1
wait_for win "  Струи" || fail "КоррСтр did not open the jets window"
settle
jets=$(win "  Струи")
if [[ -n "$jets" ]]; then
  [[ $(($(transient_for "$jets"))) -eq $((grp)) ]] || fail "the jets window is not owned by the group window"
  eventually above "$jets" "$grp" || fail "the jets window opened behind the group window"
  read -r jl jt jr jb < <(frame "$jets")
  read -r gl gt gr gb < <(frame "$grp")
  dx=$(((jl + jr) - (gl + gr))) dy=$(((jt + jb) - (gt + gb)))
  ((dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3)) ||
    fail "the jets window is not centred over the group window (centre off by $((dx / 2)), $((dy / 2)) px; jets $jl $jt $jr $jb, group $gl $gt $gr $gb)"
  xdotool mousemove $(((gl + gr) / 2)) $((gt + 8)) click 1; settle
  eventually above "$jets" "$grp" || fail "a click on the group window covered the jets window"
  import -window root "$out/jets_window.png"
  xdotool windowactivate --sync "$jets" key Escape; settle
  eventually hidden "$jets" || fail "Esc did not close the jets window"
fi

# The layout follows the main window: moved to (100, 100), then maximised.
view=$(win "  3D Вид ")
nas=$(win "  Тип насадок в группе (банк насадок)")
pool=$(win "  Чаша ")
layout_faults() {  # prints what is wrong with the layout, nothing when it is right
  local l t r b vl vt vr vb nl nt nr nb pl pt pr pb gl gt gr gb
  read -r l t r b < <(frame "$main")
  read -r vl vt vr vb < <(frame "$view")
  read -r nl nt nr nb < <(frame "$nas")
  read -r pl pt pr pb < <(frame "$pool")
  read -r gl gt gr gb < <(frame "$graph")
  # The view window reaches as far down as the left column and a nozzle bank's height more;
  # its lower edge is thicker than its sides (openbox's resize handle). The frames' sizes come
  # from twips rounded to pixels, so a pixel either way is the same layout.
  local want=$((pb + nb - nt))
  ((gb >= want - 1 && gb <= want + 1)) || echo "$1: the view window ends at y $gb, expected $want"
  ((vl >= l - 1 && vl <= l + 1)) || echo "$1: the left column is at x $vl, the main window at $l"
  ((vt >= t + 49 && vt <= t + 51)) || echo "$1: the left column's top is $vt, expected $((t + 50))"
  ((nr <= r + 1)) || echo "$1: the right column ends at x $nr, beyond the main window's $r"
  ((nr >= r - 4)) || echo "$1: the right column ends at x $nr, short of the main window's $r"
}
# The window manager settles a move or maximise in several steps, the last of which can be a
# frame change the program lays out again for; wait for it rather than for a fixed time.
check_layout() {
  local faults
  for _ in $(seq 25); do
    faults=$(layout_faults "$1")
    [[ -z "$faults" ]] && return
    sleep 0.2
  done
  while IFS= read -r line; do fail "$line"; done <<<"$faults"
}
check_layout "at start"
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz; settle
wmctrl -i -r "$main" -e 0,100,100,1400,800; settle 1.2
read -r ml mt mr mb < <(frame "$main")
# The window manager places the frame by its own gravity rules; near (100, 100) is what counts.
((ml >= 90 && ml <= 110 && mt >= 70 && mt <= 110)) || fail "the main window did not move to (100, 100) but to ($ml, $mt)"
check_layout "after the move"
import -window root "$out/moved.png"
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz; settle 1.2
check_layout "after maximising"
import -window root "$out/maximised.png"

# Owned windows go away with a minimised main window and come back with it.
xdotool windowactivate --sync "$main"; settle 0.3
xdotool windowminimize "$main"; settle 1
eventually iconic "$main" || fail "the main window did not minimise"
eventually hidden "$graph" || fail "the view window stayed on the screen with the main window minimised"
wmctrl -i -a "$main"; settle 1.2
eventually viewable "$graph" || fail "the view window did not come back with the main window"
eventually above "$graph" "$main" || fail "the view window came back behind the main window"

# The start layout menu item brings back a hidden window.
xdotool windowactivate --sync "$graph" key Escape; settle
eventually hidden "$graph" || fail "Esc did not hide the view window"
xdotool windowactivate --sync "$main"; settle 0.3
read -r ml mt mr mb < <(frame "$main")
# "Файл" opens at the left end of the menu bar whatever the face; "Окна" is six menus to its right
# (seven steps: the first item of "Настройки" is a submenu, which takes one), and its only item,
# active on arrival, is the start layout.
xdotool mousemove $((ml + 20)) $((mt + 28)) click 1; settle 0.5
xdotool key Right Right Right Right Right Right Right; settle 0.3
xdotool key Return; settle 1
eventually viewable "$graph" || fail "the start layout did not bring back the view window"
import -window root "$out/start_layout_again.png"

((fails == 0)) && echo "window manager checks passed"
exit $((fails > 0))
