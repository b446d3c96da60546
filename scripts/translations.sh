#!/usr/bin/env bash
# The French catalogs and the folders whose texts each one holds (translations/fr_CA/<name>.ts).
#   translations.sh update [name...]   brings the catalogs (all, or those named) up to date with the
#                                      sources: new texts come in unfinished, texts gone from the code go
#   translations.sh check    fails when a catalog lacks a text of the sources, keeps one they no
#                            longer have, or has one not yet translated
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
declare -A folders=(
  [engine]="engine reports"
  [program]="program"
  [screens]="screens screen_parts"
  [shell]="app widgets plans settings graphs"
)
# The engine's Tr and HB_TR_NOOP take a context and a text, as QT_TRANSLATE_NOOP does. No line
# numbers are kept, so that a catalog changes only when a text does.
options=(-tr-function-alias "QT_TRANSLATE_NOOP+=Tr,QT_TRANSLATE_NOOP+=HB_TR_NOOP"
         -locations none -no-obsolete -no-ui-lines -source-language en -target-language fr_CA -silent)

update() {  # update <catalog file> <name>
  local sources=()
  for folder in ${folders[$2]}; do sources+=("$here/$folder"); done
  "$lupdate" "${options[@]}" -extensions cpp,h "${sources[@]}" -ts "$1"
}

case "${1:-}" in
  update)
    shift
    names=("$@")
    [[ ${#names[@]} -gt 0 ]] || names=("${!folders[@]}")
    for name in "${names[@]}"; do update "$here/translations/fr_CA/$name.ts" "$name"; done
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    for name in "${!folders[@]}"; do
      catalog="$here/translations/fr_CA/$name.ts"
      cp "$catalog" "$work/$name.ts"
      update "$work/$name.ts" "$name"
      if ! diff -u "$catalog" "$work/$name.ts" >"$work/$name.diff"; then
        echo "translations/fr_CA/$name.ts is not up to date with its sources (scripts/translations.sh update):"
        grep -E '^[-+] +<source>' "$work/$name.diff" || cat "$work/$name.diff"
        status=1
      fi
      if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$work/$name.ts" >"$work/$name.open"; then
        echo "translations/fr_CA/$name.ts has $(wc -l <"$work/$name.open") texts without a finished translation:"
        grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$work/$name.ts" | grep '<source>' | head -50
        status=1
      fi
    done
    exit "$status"
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
