#!/usr/bin/env bash
# The catalogues hold exactly the texts of the source: lupdate, run over the source into copies
# of translations/*.ts, must find no text without a finished translation (a text new to the
# source) and none that the source no longer has.
# Usage: catalogues_current_test.sh PROJECT_SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/kuprova_*.ts "$work"/
cd "$src"
"${LUPDATE:-/usr/lib/qt6/bin/lupdate}" $(scripts/lupdate-options.sh) \
  -ts "$work"/kuprova_ru.ts "$work"/kuprova_en.ts >"$work"/lupdate.log 2>&1 ||
  { cat "$work"/lupdate.log; exit 1; }
status=0
for ts in "$work"/kuprova_*.ts; do
  if grep -q -E 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "$(basename "$ts") is not current with the source; run scripts/update-translations.sh" \
         "and translate:"
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' | sed 's/^ */  /'
    status=1
  fi
done
exit $status
