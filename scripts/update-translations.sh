#!/usr/bin/env bash
# Brings the catalogues in translations/ up to the texts of the source: texts new to the source
# come in as unfinished, texts gone from it are dropped. Translate the unfinished ones with Qt
# Linguist or any text editor; the build turns the .ts files into the program's catalogues.
# Usage: scripts/update-translations.sh [extra lupdate option ...]
set -euo pipefail
cd "$(dirname "$0")/.."
"${LUPDATE:-/usr/lib/qt6/bin/lupdate}" $(scripts/lupdate-options.sh) -no-obsolete "$@" \
  -ts translations/kuprova_ru.ts translations/kuprova_en.ts
