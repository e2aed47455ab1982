#!/usr/bin/env bash
# The sources and options lupdate reads the interface's texts with; shared by the update script
# and the test that checks the catalogues are complete. The core marks its texts with KUPROVA_TR.
cd "$(dirname "$0")/.."
echo -I src -locations none -extensions cpp,h -tr-function-alias QT_TRANSLATE_NOOP+=KUPROVA_TR src/core src/ui
