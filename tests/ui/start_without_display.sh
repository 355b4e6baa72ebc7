#!/usr/bin/env bash
# The window program started without a display: one line saying what is
# missing, status 1; --help and --version answer without one, and so do a
# language it cannot have and an option neither it nor Qt reads (status 2,
# what was wrong and where to look); Qt's own options go on to the display.
# Usage: start_without_display.sh PATH_TO_QUANDREL
set -u
program=$1
failures=0

expect() {  # expect NAME STATUS STDOUT_LINES STDERR_LINES -- COMMAND...
  local name=$1 status=$2 out_lines=$3 err_lines=$4
  shift 5
  local out err actual
  out=$(mktemp) err=$(mktemp)
  "$@" >"$out" 2>"$err"
  actual=$?
  local outs errs
  outs=$(grep -c '' "$out") errs=$(grep -c '' "$err")
  if [ "$actual" -ne "$status" ] || { [ "$out_lines" != any ] && [ "$outs" -ne "$out_lines" ]; } ||
     [ "$errs" -ne "$err_lines" ]; then
    echo "FAIL $name: status $actual (want $status), stdout $outs lines, stderr $errs lines:"
    cat "$out" "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(head -n1 "$err" "$out" | grep -v '^==>' | grep -v '^$' | head -n1)"
  fi
  rm -f "$out" "$err"
}

bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QUANDREL_LANG XDG_RUNTIME_DIR=/tmp)
expect "no display" 1 0 1 -- "${bare[@]}" "$program"
expect "unreachable display" 1 0 1 -- "${bare[@]}" DISPLAY=:1234 "$program"
expect "--help" 0 any 0 -- "${bare[@]}" "$program" --help
expect "--version" 0 1 0 -- "${bare[@]}" "$program" --version
expect "--lang fr" 2 0 2 -- "${bare[@]}" "$program" --lang fr
expect "QUANDREL_LANG=fr" 2 0 2 -- "${bare[@]}" QUANDREL_LANG=fr "$program"
expect "--lang en, no display" 1 0 1 -- "${bare[@]}" "$program" --lang en
expect "--bogus" 2 0 2 -- "${bare[@]}" "$program" --bogus
expect "-bogus" 2 0 2 -- "${bare[@]}" "$program" -bogus
expect "--lang en --bogus" 2 0 2 -- "${bare[@]}" "$program" --lang en --bogus
expect "Qt's -style fusion, no display" 1 0 1 -- "${bare[@]}" "$program" -style fusion
expect "Qt's --reverse and -qwindowtitle, no display" 1 0 1 -- "${bare[@]}" "$program" --reverse -qwindowtitle T
exit $((failures > 0))
