#!/usr/bin/env bash
# Builds the Windows programs and runs cad_input_bench.exe under Wine: the stand-in CAD and its
# component, Tolvane.exe linked to it, and the keys' delays in every case (bench/README.md).
# TOLVANE_WINDOWS_BUILD and TOLVANE_WINEPREFIX name another build folder and Wine prefix.
set -uo pipefail
source "$(dirname "$0")/../scripts/lib/setup.sh"

install_missing "${WINDOWS_PACKAGES[@]}" || {
  echo "Could not install the packages this needs."; exit 1; }
build_windows || { echo "Build failed."; exit 1; }
use_wine_prefix
register_standin_component
with_display "${JAPANESE[@]}" wine "$WINDOWS_BIN/cad_input_bench.exe" 2>&1 | tr -d '\r'
status=${PIPESTATUS[0]}
stop_wine
exit "$status"
