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

T=$'\t'
wait_line "^button${T}Fst1${T}stt${T}1${T}"
echo "initial menu shown"
# The first activation of the menu checks the OS version; a kernel newer
# than the supported range brings a warning: go on as a person who wants to
# start anyway (いいえ, then はい to 強制稼動).
sleep 1
if grep -q "^window${T}MessageBox${T}0${T}.*警告" "$log"; then
  wait_line "^button${T}MessageBox${T}いいえ"
  click "$line"
  # The second box asks 強制稼動 with はい and いいえ only.
  for _ in $(seq 1 100); do
    grep -q "^button${T}MessageBox${T}キャンセル" "$log" || break
    sleep 0.1
  done
  wait_line "^button${T}MessageBox${T}はい"
  click "$line"
  echo "OS warning answered"
  sleep 0.5
fi
wait_line "^button${T}Fst1${T}stt${T}1${T}"
click "$line"
echo "稼動 clicked"
wait_line "^window${T}MessageBox${T}0${T}■ 書類ファイル新規作成 ■"
wait_line "^button${T}MessageBox${T}OK${T}1${T}"
click "$line"
echo "OK clicked"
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
