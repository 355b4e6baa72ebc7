#!/usr/bin/env bash
# Runs the examples of the documents and compares what they print with what
# the documents show: every "$ quandrel-cli ..." line of the README's sh
# blocks and of the manual pages' EXAMPLES, followed by the lines it prints
# (standard output and error as a terminal shows them) up to the next "$ ".
# The examples of one document run in order in one empty folder, so a later
# one reads the files an earlier one wrote. A gnuplot example must run
# without a complaint, and its plot leave out the pattern's -200 floor.
# A manual page must also render without a warning, as plain ASCII under
# LC_ALL=C, and name every option of every command's --help.
# Usage: documents_test.sh QUANDREL_CLI DOCUMENT...   (*.1: a manual page)
# Exits 77 (skipped) where man is not installed and a manual page is given.
set -uo pipefail
cli=$(realpath "$1")
shift
export PATH="$(dirname "$cli"):$PATH"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The lines of the document where its examples stand.
example_lines() {
  case "$1" in
    *.1) LC_ALL=C MANWIDTH=1000 man -l "$1" 2>/dev/null |
      sed -n '/^EXAMPLES$/,/^[A-Z]/{/^       /s/^       //p}' ;;
    *) awk '/^```sh$/ { inside = 1; next } /^```/ { if (inside) print "$"; inside = 0 } inside' "$1" ;;
  esac
}

run_example() {
  local command=$1 expected=$2 program output status
  for program in $(sed -E 's/\|/\n/g' <<<"$command" | awk '{print $1}'); do
    if ! command -v "$program" >/dev/null; then
      echo "skipped, $program is not installed: \$ $command"
      return
    fi
  done
  if [[ $command == gnuplot\ * ]]; then
    output=$(GNUTERM=dumb bash -c "$command" 2>&1 >plot.txt) && status=0 || status=$?
    if [ "$status" -ne 0 ] || [ -n "$output" ]; then
      fail "\$ $command: status $status, $output"
    elif grep -qE '^ *-200 ' plot.txt; then
      fail "\$ $command: the plot reaches down to the -200 floor"
    else
      echo "as shown: \$ $command"
    fi
    return
  fi
  output=$(bash -o pipefail -c "$command" 2>&1)
  if [ "$output" = "$expected" ]; then
    echo "as shown: \$ $command"
  else
    fail "\$ $command printed:
$output
where the document shows:
$expected"
  fi
}

documents=()
for document in "$@"; do documents+=("$(realpath "$document")"); done

for document in "${documents[@]}"; do
  echo "$document:"
  if [[ $document == *.1 ]] && ! command -v man >/dev/null; then
    echo "man is not installed (package man-db): skipped"
    exit 77
  fi
  folder=$(mktemp -d)
  cd "$folder" || exit 1
  count=0
  command=""
  expected=""
  while IFS= read -r line; do
    if [[ $line == '$ '* || $line == '$' ]]; then
      if [ -n "$command" ]; then
        run_example "$command" "$expected"
        count=$((count + 1))
      fi
      command=${line#\$ }
      [ "$line" = '$' ] && command=""
      expected=""
    elif [ -n "$command" ]; then
      expected+=${expected:+$'\n'}$line
    fi
  done < <(example_lines "$document"; echo '$')
  cd - >/dev/null || exit 1
  rm -rf "$folder"
  # Every "$ " line of the document is an example that ran.
  shown=$(grep -c '^\$ ' "$document")
  [ "$count" -eq "$shown" ] || fail "$document shows $shown examples, $count of them ran"

  if [[ $document == *.1 ]]; then
    for locale in C C.UTF-8; do
      warnings=$(LC_ALL=$locale man --warnings -l "$document" 2>&1 >/dev/null)
      [ -z "$warnings" ] || fail "$document under LC_ALL=$locale: $warnings"
    done
    plain=$(LC_ALL=C man -l "$document" 2>/dev/null)
    LC_ALL=C grep -q '[^ -~]' <<<"$plain" && fail "$document under LC_ALL=C holds characters outside ASCII"
  fi
done

# The manual page of the command line names every option the help lists.
for document in "${documents[@]}"; do
  [[ $document == */quandrel-cli.1 ]] || continue
  page=$(LC_ALL=C MANWIDTH=1000 man -l "$document" 2>/dev/null)
  for command in $("$cli" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z-]+'); do
    for option in $("$cli" "$command" --help | grep -oE '^  -[a-z-]+(,--[a-z-]+)?' | tr ',' ' '); do
      grep -qe "$option" <<<"$page" || fail "$document does not name $command's option $option"
    done
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
