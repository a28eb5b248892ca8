#!/usr/bin/env bash
# The commands that need no display, run as an unattended station runs them: no DISPLAY, no
# terminal (setsid, stdin from /dev/null), a bare environment. Each command's success and its
# refusals, and where the application folder is.
#   commands_test.sh KESTRIN FIXTURES
set -uo pipefail
kestrin="$1"
fixtures="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# Runs the program as cron would; stdout in $tmp/out, stderr in $tmp/err, the code in $code.
run() {
  local xdg=()
  [ -n "${XDG:-}" ] && xdg=("XDG_DATA_HOME=$XDG")
  env -i PATH=/usr/bin:/bin HOME="$tmp/home" "${xdg[@]}" setsid "$@" </dev/null >"$tmp/out" 2>"$tmp/err"
  code=$?
}
fail() {
  echo "FAILED: $*" >&2
  echo "  stdout: $(head -c 600 "$tmp/out")" >&2
  echo "  stderr: $(head -c 600 "$tmp/err")" >&2
  failures=$((failures + 1))
}
expect() {  # expect CODE "what stderr says" -- command...
  local want="$1" says="$2"
  shift 3
  run "$@"
  if [ "$code" != "$want" ]; then
    fail "$* ended with $code, not $want"
  elif [ -n "$says" ] && ! grep -qF -- "$says" "$tmp/err"; then
    fail "$* did not say: $says"
  fi
}
# The width and height in a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

lib="$tmp/library"
mkdir -p "$lib" "$tmp/home"
k=("$kestrin" --folder "$lib")

# Nothing to work on yet.
expect 1 "no log library in $lib" -- "${k[@]}" list
expect 1 "no log library in $lib" -- "${k[@]}" render --png "$tmp/a.png"
expect 1 "no log library in $lib" -- "${k[@]}" summary
expect 1 "no such file: $tmp/nothing.txt" -- "${k[@]}" update "$tmp/nothing.txt" "$fixtures/DreamLogLong.csv"

# The receiver's files imported as Update imports them, with its messages as text.
expect 0 "1 with too few values" -- "${k[@]}" update "$fixtures/DreamLog.txt" "$fixtures/DreamLogLong.csv"
run "${k[@]}" list
[ "$code" = 0 ] && [ "$(wc -l <"$tmp/out")" = 3 ] && head -1 "$tmp/out" | grep -q "^26060 kHz" ||
  fail "list after the update"
cp "$lib/compress.txt" "$tmp/library-before"
# The files swapped: refused, and the library is as it was.
expect 1 "Your log library is as it was" -- "${k[@]}" update "$fixtures/DreamLogLong.csv" "$fixtures/DreamLog.txt"
cmp -s "$lib/compress.txt" "$tmp/library-before" || fail "a refused update changed the library"

# render: the newest log at the window's first size, another at a size of its own.
expect 0 "" -- "${k[@]}" render --png "$tmp/newest.png"
[ "$(png_size "$tmp/newest.png")" = "989x566" ] || fail "the newest log's picture is $(png_size "$tmp/newest.png")"
expect 0 "" -- "${k[@]}" render --log 3 --size 1400x800 --png "$tmp/larger.png"
[ "$(png_size "$tmp/larger.png")" = "1400x800" ] || fail "the larger picture is $(png_size "$tmp/larger.png")"
# A twenty-minute log, zoomed to five of its minutes: a picture other than the whole log's.
gen="$tmp/twenty"
mkdir -p "$gen"
{
  printf '\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\nStarttime (UTC)  2026-03-01 18:00:00\r\n'
  printf 'Frequency        7440 kHz\r\n\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n'
  for m in $(seq 0 19); do printf '  %04d   14      148  1475/10      0\r\n' "$m"; done
  printf '\r\nSNR min:  0.0, max: 20.1\r\nCRC: \r\n<<<<\r\n\r\n'
} >"$gen/DreamLog.txt"
{
  printf 'FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, AUDIOOK, DOPPLER, DELAY\r\n'
  for s in $(seq 0 1199); do
    printf ' 7440/A0010         , 2026-03-01, 18:%02d:%02d.0,  %5.2f,    1,   1,   1,    25,      24,    0.30,  0.90\r\n' \
      $((s / 60)) $((s % 60)) "$((10 + s % 17)).25"
  done
} >"$gen/DreamLogLong.csv"
k2=("$kestrin" --folder "$gen/library")
mkdir -p "$gen/library"
expect 0 "" -- "${k2[@]}" update "$gen/DreamLog.txt" "$gen/DreamLogLong.csv"
expect 0 "" -- "${k2[@]}" render --png "$tmp/whole.png"
expect 0 "" -- "${k2[@]}" render --newest --zoom 18:05-18:10 --png "$tmp/zoomed.png"
[ -s "$tmp/zoomed.png" ] && ! cmp -s "$tmp/whole.png" "$tmp/zoomed.png" || fail "the zoom changed nothing"
# Its refusals, none of which leaves a picture.
expect 1 "there is no log 4: the library holds 3 logs" -- "${k[@]}" render --log 4 --png "$tmp/b.png"
expect 1 "smaller than the window's first size 989x566" -- "${k[@]}" render --size 640x480 --png "$tmp/b.png"
expect 2 "--size needs the window's size in pixels" -- "${k[@]}" render --size big --png "$tmp/b.png"
expect 1 "the picture cannot be written: no folder $tmp/none" -- "${k[@]}" render --png "$tmp/none/b.png"
mkdir -p "$tmp/dir.png"
expect 1 "the picture cannot be written: $tmp/dir.png" -- "${k[@]}" render --png "$tmp/dir.png"
expect 1 "the log cannot be zoomed from 05:00 to 05:10" -- "${k[@]}" render --zoom 05:00-05:10 --png "$tmp/b.png"
[ -e "$tmp/b.png" ] && fail "a refused render left a picture"
expect 2 "render needs --png FILE" -- "${k[@]}" render --newest

# summary: the summary file's lines on standard output.
expect 0 "" -- "${k[@]}" summary --log 3
grep -q "^Frequency: \.* 7440 kHz$" "$tmp/out" || fail "the summary of log 3 names no 7440 kHz"
grep -q $'\r' "$tmp/out" && fail "the summary's lines end in CR LF"
expect 1 "there is no log 9" -- "${k[@]}" summary --log 9

# The day-and-night strips as the user left them on (view.txt): in the picture and the summary.
printf '\r\n1\r\n' >"$lib/view.txt"
expect 0 "" -- "${k[@]}" render --png "$tmp/sun.png"
cmp -s "$tmp/newest.png" "$tmp/sun.png" && fail "the strips left on changed nothing in the picture"
expect 0 "" -- "${k[@]}" summary --log 3
grep -q "^Sun at RX:" "$tmp/out" || fail "the strips left on gave the summary no day and night"
rm "$lib/view.txt"

# A log the header file lists but whose rows the library lacks: no picture of an empty field.
cp -r "$lib" "$tmp/norows"
: >"$tmp/norows/compress.txt"
expect 1 "has no rows in the library that can be plotted" -- "$kestrin" --folder "$tmp/norows" render --png "$tmp/empty.png"
expect 1 "has no rows in the library that can be plotted" -- "$kestrin" --folder "$tmp/norows" summary
[ -e "$tmp/empty.png" ] && fail "a log without rows gave a picture"

# The transmitter site: shown when exactly one matches the log's frequency, else unknown.
site() { printf '""\r\n"7440 kHz %s"\r\n"%s"\r\n"%s"\r\n"%s"\r\n"%s"\r\n"%s"\r\n' "$@"; }
{ printf '"15-11-05"\r\n'; site RRI 44 26 26 4 "Tiganesti (ROU)"; } >"$lib/drmtransmittersites.txt"
expect 0 "" -- "${k[@]}" summary --log 3
grep -q "^TX Location: \.* Tiganesti (ROU)$" "$tmp/out" && grep -q "^Distance to TX: \.* [0-9]\+ km$" "$tmp/out" ||
  fail "the one matching site"
site XX 52 20 13 30 "Nauen (D)" >>"$lib/drmtransmittersites.txt"
expect 0 "" -- "${k[@]}" summary --log 3
grep -q "^TX Location: \.* Site unknown$" "$tmp/out" && grep -q "^Azimuth to TX: \.* ?$" "$tmp/out" ||
  fail "two matching sites"

# Where the folder is: the program's own when it can be written (a portable install) ...
mkdir -p "$tmp/portable" && cp "$kestrin" "$tmp/portable/kestrin"
run "$tmp/portable/kestrin" --version
grep -qx "Application folder: $tmp/portable" "$tmp/out" || fail "a portable install's folder"
# ... the user's data folder for an install with the system's layout, filled with the
# bundled files at its first start ...
mkdir -p "$tmp/usr/bin" "$tmp/usr/share/kestrin/help"
cp "$kestrin" "$tmp/usr/bin/kestrin"
echo picture >"$tmp/usr/share/kestrin/kestrin_about.png"
echo help >"$tmp/usr/share/kestrin/help/drmhelp.html"
run "$tmp/usr/bin/kestrin" --version
grep -qx "Application folder: $tmp/home/.local/share/Kestrin" "$tmp/out" || fail "the XDG default"
XDG="$tmp/xdg" run "$tmp/usr/bin/kestrin" --version
grep -qx "Application folder: $tmp/xdg/Kestrin" "$tmp/out" || fail "XDG_DATA_HOME"
XDG="$tmp/xdg" expect 1 "no log library in $tmp/xdg/Kestrin" -- "$tmp/usr/bin/kestrin" summary
[ "$(cat "$tmp/xdg/Kestrin/help/drmhelp.html" 2>/dev/null)" = help ] || fail "the bundled files were not copied"
# ... and --folder over both.
run "$tmp/usr/bin/kestrin" --folder "$tmp/mine" --version
grep -qx "Application folder: $tmp/mine" "$tmp/out" || fail "--folder"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "all passed"
