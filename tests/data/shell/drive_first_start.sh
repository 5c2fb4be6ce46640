#!/usr/bin/env bash
# Drives the real program through the display server on a first start, as a
# person would: the initial menu, 『ルクサン』稼動, OK in the box
# "■ 書類ファイル新規作成 ■", then the main window. Runs inside xvfb-run; the
# program describes its windows in the file named by LKS50_WINDOW_LOG.
# Usage: drive_first_start.sh <program> <window log> [screenshot.png]
# Prints each step reached; exit status 0 when the main window is up and the
# program still runs a moment later.
set -u
program=$1
log=$2
shot=${3:-}
export LKS50_WINDOW_LOG=$log
export QT_QPA_PLATFORM=xcb
"$program" >"$log.out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

line=""
# Waits until a line of the window log matches the pattern (extended regular
# expression, fields separated by TAB); the line is left in $line.
wait_line() {
  local _
  for _ in $(seq 1 900); do
    if [ -f "$log" ] && line=$(grep -E -m1 -- "$1" "$log"); then return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      echo "the program ended (status $?) while waiting for: $1"
      exit 1
    fi
    sleep 0.1
  done
  echo "timed out waiting for: $1"
  cat "$log"
  exit 1
}

# Clicks the centre of the button of a "button" line.
click() {
  local x y
  x=$(printf '%s\n' "$1" | cut -f5)
  y=$(printf '%s\n' "$1" | cut -f6)
  xdotool mousemove "$x" "$y" click 1
}

# Presses the button of the first pattern until the second pattern shows:
# a click that is lost (a window still being mapped) is tried again while a
# log written after the click still shows the button enabled, at most three
# times. The log is removed at each click, so that what is read afterwards
# is the program's own state after it.
press_until() {
  local button=$1 next=$2 _try _
  for _try in 1 2 3; do
    wait_line "$button"
    rm -f "$log"
    click "$line"
    for _ in $(seq 1 50); do
      [ -f "$log" ] && grep -qE -- "$next" "$log" && return 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -f "$log" ] && grep -qE -- "$button" "$log" || break
  done
  wait_line "$next"
}

T=$'\t'
wait_line "^button${T}Fst1${T}stt${T}1${T}"
echo "initial menu shown"
# The first activation of the menu checks the OS version (no box on Linux
# kernels from 4.0 on); a moment for it before the click.
sleep 0.5
press_until "^button${T}Fst1${T}stt${T}1${T}" "^window${T}MessageBox${T}0${T}■ 書類ファイル新規作成 ■"
echo "稼動 clicked, the box shown"
press_until "^button${T}MessageBox${T}OK${T}1${T}" "^window${T}Aaa1${T}0${T}"
echo "OK clicked, the main window shown"
wait_line "^window${T}Aaa1${T}0${T}"
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the program ended (status $?) after the main window appeared"
  exit 1
fi
wait_line "^window${T}Aaa1${T}0${T}"
# A picture of the screen when asked for (ImageMagick's import, if present).
if [ -n "$shot" ]; then
  import -window root "$shot" 2>/dev/null || true
fi
echo "main window up"
exit 0
