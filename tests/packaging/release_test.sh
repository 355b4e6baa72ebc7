#!/usr/bin/env bash
# The release named alike everywhere: the version the build gives the
# programs, the newest entry of debian/changelog (whose date dpkg-buildpackage
# takes for the packages' file times), the newest release of the metainfo and
# the manual pages' headers all give one version, and the last three one date.
# Usage: release_test.sh VERSION SOURCE_DIR
set -uo pipefail
version=$1
source_dir=$2

failures=0
agree() {
  local what=$1 found=$2 wanted=$3
  if [ "$found" = "$wanted" ]; then
    echo "$what: $found"
  else
    echo "FAIL: $what is '$found', not '$wanted'"
    failures=$((failures + 1))
  fi
}

changelog=$source_dir/debian/changelog
agree "debian/changelog's version" "$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")" "$version"
date=$(date -u -d "$(sed -n '0,/^ -- /s/^ -- .*>  //p' "$changelog")" +%F)
echo "debian/changelog's date: $date"

metainfo=$source_dir/packaging/io.github.quandrel.Quandrel.metainfo.xml
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
agree "the metainfo's newest release" "$(sed -n 's/.*version="\([^"]*\)".*/\1/p' <<<"$release")" "$version"
agree "the metainfo's newest release date" "$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$release")" "$date"

for page in "$source_dir"/packaging/man/*.1; do
  header=$(grep -m1 '^\.TH ' "$page")
  agree "${page##*/}'s date" "$(awk '{print $4}' <<<"$header")" "$date"
  agree "${page##*/}'s source" "$(sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p' <<<"$header")" "Quandrel $version"
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
