#!/usr/bin/env bash
# Every translation file complete and current, and the Russian texts those
# they were made from: the file refreshed from the sources by lupdate, as the
# update_translations target does, must hold no text without a translation,
# none marked unfinished and none the sources no longer have, and the Russian
# texts it translates must be the pinned ones (russian_texts.tsv), which only
# a deliberate change of that list may change.
# Usage: translations_check.sh LUPDATE TS_TOOL SOURCES_LIST PINNED FILE.ts...
set -euo pipefail
lupdate=$1 ts_tool=$2 sources=$3 pinned=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for ts in "$@"; do
  refreshed=$work/$(basename "$ts")
  cp "$ts" "$refreshed"
  "$lupdate" -silent -source-language ru -locations none "@$sources" -ts "$refreshed"
  if ! "$ts_tool" check "$refreshed" >"$work/faults"; then
    sed "s|^$refreshed|$ts|" "$work/faults"
    echo "FAIL $(basename "$ts"): translate what is listed above (cmake --build BUILD --target update_translations, then Qt Linguist or an editor)"
    failures=$((failures + 1))
  fi
  if ! "$ts_tool" sources "$refreshed" | diff -u "$pinned" - >"$work/diff"; then
    echo "FAIL $(basename "$ts"): the Russian texts differ from the pinned ones (- pinned, + the sources):"
    cat "$work/diff"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "ok: $* complete, the Russian texts as pinned"
exit $((failures > 0))
