#!/usr/bin/env bash
# Drives quandrel-cli's bash completion as bash-completion does for a few
# command lines, and checks that it offers what the program's help lists:
# the commands, each command's options and the values of --format and --vary.
# Usage: completion_test.sh QUANDREL_CLI COMPLETION_SCRIPT
# Exits 77 (skipped) where bash-completion is not installed.
set -uo pipefail
cli=$1
script=$2
helpers=/usr/share/bash-completion/bash_completion
if [ ! -r "$helpers" ]; then
  echo "bash-completion is not installed: skipped"
  exit 77
fi
# shellcheck source=/dev/null
source "$helpers"
# shellcheck source=/dev/null
source "$script"

# compopt works only inside a completion bash itself runs; here it records
# what was asked.
compopt() { compopt_asked+=("$*"); }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# What the completion offers for LINE with the cursor at its end, one word a
# line, sorted. The line is cut into words as bash cuts it, "=" and ":" being
# words of their own.
offered() {
  local line=$1 spaced
  spaced=${line//=/ = }
  spaced=${spaced//:/ : }
  read -ra COMP_WORDS <<<"$spaced"
  [[ $line == *[\ =:] ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  compopt_asked=()
  _quandrel_cli quandrel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() {
  local line=$1 expected actual
  expected=$(printf '%s\n' "${@:2}" | sed '/^$/d' | sort)
  actual=$(offered "$line")
  [ "$actual" = "$expected" ] || fail "'$line' offers [${actual//$'\n'/ }], not [${expected//$'\n'/ }]"
}

# A few lines as a user types them.
expect "quandrel-cli max-" max-efficiency max-gain
expect "quandrel-cli gain --f" --format --freq
expect "quandrel-cli study --f" --fast --format --freq --from
expect "quandrel-cli pattern --format " csv json
expect "quandrel-cli gain --format=j" json
expect "quandrel-cli study --vary h" height=
expect "quandrel-cli study --vary=s" sigma=
expect "quandrel-cli max-gain --step " ""
expect "quandrel-cli gain --ideal=" ""
expect "quandrel-cli gain --length 1 --le" ""
expect "quandrel-cli efficiency --ideal --i" ""
expect "quandrel-cli study --vary length=0.1:1:3 --va" --vary
expect "quandrel-cli gain -- --" ""
expect "quandrel-cli plot --" ""
offered "quandrel-cli study --vary " >/dev/null
[ "${compopt_asked[*]}" = "-o nospace" ] || fail "--vary's names are not offered without a space after them"

# The completion against the help: the same commands, options and values.
help_options() { "$cli" "$@" --help | grep -oE '^  -[a-z-]+(,--[a-z-]+)?' | tr -d ' ' | tr ',' '\n' | sort; }
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z-]+' | tr -d ' ' | sort)
[ -n "$commands" ] || fail "quandrel-cli --help lists no commands"
expect "quandrel-cli " $commands $(help_options)
for command in $commands; do
  expect "quandrel-cli $command -" $(help_options "$command")
  formats=$("$cli" "$command" --help | grep -oE '^  --format [a-z|]+' | sed 's/.* //; s/|/ /g')
  expect "quandrel-cli $command --format " $formats
done
names=$("$cli" study --help | grep -oE 'NAME: [a-z, ]+' | sed 's/NAME: //; s/,//g')
[ -n "$names" ] || fail "quandrel-cli study --help names no inputs for --vary"
expect "quandrel-cli study --vary " $(printf '%s= ' $names)

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "the completion offers what quandrel-cli's help lists"
