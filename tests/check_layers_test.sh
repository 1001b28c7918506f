#!/usr/bin/env bash
# The layer check on two small trees: one whose lower floor includes a higher one (fails, naming
# the file, the line and the include) and one whose includes all run down (passes).
set -uo pipefail
check=${1:?usage: check_layers_test.sh tools/check-layers}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fails=0
expect() { if ! eval "$1"; then echo "FAILED: $2"; fails=$((fails + 1)); fi; }

mkdir -p "$tree/good/gfx" "$tree/good/ui/kit" "$tree/good/host/qt" "$tree/bad/gfx" "$tree/bad/ui/kit" "$tree/bad/efis"
printf '#include <cstdint>\n#include "platform/platform.h"\n#include "gfx/text.h"\n' > "$tree/good/gfx/primitives.cpp"
printf '#include "gfx/primitives.h"\n#include "records/records.h"\n#include "local.h"\n' > "$tree/good/ui/kit/page.cpp"
printf '#include "ui/main_screen.h"\n#include "ui/kit/page.h"\n#include "efis/hsi.h"\n' > "$tree/good/host/qt/window.cpp"
out=$("$check" "$tree/good" 2>&1); code=$?
expect '[ $code -eq 0 ]' "a tree whose includes run down passes (exit $code: $out)"
expect '[ -z "$out" ]' "a passing tree prints nothing ($out)"

printf '#include "gfx/palette.h"\n\n#include "ui/kit/page.h"\n' > "$tree/bad/gfx/text.cpp"
printf '// ui/kit may not reach the top floor\n#include "ui/main_menu.h"\n' > "$tree/bad/ui/kit/toolkit.cpp"
printf '#include "nowhere/thing.h"\n' > "$tree/bad/efis/hsi.cpp"
out=$("$check" "$tree/bad" 2>&1); code=$?
expect '[ $code -eq 1 ]' "an upward include fails (exit $code)"
expect 'grep -q "src/gfx/text.cpp:3: includes \"ui/kit/page.h\": ui/kit is above gfx" <<<"$out"' "names the file, line and include ($out)"
expect 'grep -q "src/ui/kit/toolkit.cpp:2: includes \"ui/main_menu.h\": ui is above ui/kit" <<<"$out"' "a subfolder floor is below its parent folder's floor ($out)"
expect 'grep -q "src/efis/hsi.cpp:1: includes \"nowhere/thing.h\", which is on no floor" <<<"$out"' "an unknown folder is named ($out)"
expect '! grep -q "gfx/palette.h" <<<"$out"' "an include of its own floor passes ($out)"

out=$("$check" "$tree/missing" 2>&1); code=$?
expect '[ $code -eq 2 ]' "a missing folder is a usage error (exit $code)"
exit $((fails > 0))
