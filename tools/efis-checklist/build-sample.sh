#!/bin/sh
# Puts the sample checklists and the information picture on the sample card, as a pilot would.
set -e
cd "$(dirname "$0")/../.."
mkdir -p card/SDCARD/CHECKLST card/SDCARD/INFOPAGE
build/efis-checklist make docs/examples/preflight.txt card/SDCARD/CHECKLST/PREFLT.ECL
build/efis-checklist make docs/examples/engine-failure.txt card/SDCARD/CHECKLST/ENGFAIL.ECL
python3 tools/efis-checklist/sample_chart.py build/aerodrome.png
build/efis-mif encode build/aerodrome.png card/SDCARD/INFOPAGE/AERODROM.MIF
