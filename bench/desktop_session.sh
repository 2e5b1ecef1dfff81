# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop measurements: starts an X server of its own (Xvfb picks a free display)
# with openbox, exports DISPLAY for the program to measure, and stops both when the script ends.
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool: run scripts/setup.sh --tests"; exit 1; }
done
desktop_dir=$(mktemp -d)
desktop_wm='' desktop_xvfb=''
trap 'kill $desktop_wm $desktop_xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$desktop_dir"' EXIT
mkfifo "$desktop_dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1080x24 3>"$desktop_dir/display" >"$desktop_dir/xvfb.log" 2>&1 &
desktop_xvfb=$!
read -r -t 20 desktop_display <"$desktop_dir/display" || { echo "FAIL: the X server did not start"; exit 1; }
export DISPLAY=:$desktop_display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$desktop_dir/config
mkdir -p "$XDG_CONFIG_HOME"
openbox >"$desktop_dir/openbox.log" 2>&1 &
desktop_wm=$!
for _ in $(seq 100); do xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
