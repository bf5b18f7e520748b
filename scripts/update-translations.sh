#!/usr/bin/env bash
# Collects the window texts of the sources into the translation files
# (translations/velmora_*.ts), keeping every translation already made. Run it
# after adding or changing texts, then translate the new entries (Qt Linguist
# or any text editor) and commit the .ts files. The build only compiles them.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
files=()
for language in en fr de es; do
    files+=("translations/velmora_${language}.ts")
done
# No source locations: line numbers would change the files at every edit.
"$lupdate" -locations none -source-language en -extensions cpp,h src -ts "${files[@]}"
