# Shared by scripts/fuzz and scripts/test: builds the libFuzzer targets of fuzz/ with clang in
# build/fuzz and runs them. Sourced after setup.sh, not run.

FUZZ_BUILD="$BUILD_DIR/fuzz"

build_fuzz_targets() {
  install_missing cmake clang libclang-rt-14-dev || return 1
  cmake -S "$TOLVANE_ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTOLVANE_FUZZ=ON -DTOLVANE_SANITIZE=OFF >/dev/null &&
    cmake --build "$FUZZ_BUILD" -j2
}

# The targets the last build made, one name a line.
fuzz_targets() {
  cat "$FUZZ_BUILD/fuzz/targets.txt"
}

# Runs one target for the given seconds on a fresh copy of its seeds (the seeds themselves stay as
# they are). Fails at the first crash, leak or time-out, keeping the input that caused it.
run_fuzz_target() {
  local name="$1" seconds="$2"
  local seeds="$TOLVANE_ROOT/fuzz/seeds/${name%_fuzz}"
  local corpus="$FUZZ_BUILD/corpus/$name"
  local artifacts="$FUZZ_BUILD/crashes/$name"
  local log="$FUZZ_BUILD/$name.log"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  [ -d "$seeds" ] && cp -r "$seeds/." "$corpus/"
  if "$FUZZ_BUILD/fuzz/$name" -max_total_time="$seconds" -timeout=10 \
       -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
    local runs
    runs=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$log")
    echo "$name: no crash in $seconds s, $runs inputs"
    return 0
  fi
  tail -n 40 "$log"
  echo "$name FAILED; log $log; reproduce with:"
  echo "  $FUZZ_BUILD/fuzz/$name $(sed -nE 's/.*Test unit written to (.*)/\1/p' "$log" | tail -1)"
  return 1
}

# Builds and runs every target for the given seconds, counting each as one passed or failed test
# in fuzz_passed and fuzz_failed (a failed build counts as one failure).
fuzz_suite() {
  local seconds="$1" name
  fuzz_passed=0
  fuzz_failed=0
  if ! build_fuzz_targets; then
    echo "Fuzz build failed."
    fuzz_failed=1
    return 1
  fi
  for name in $(fuzz_targets); do
    if run_fuzz_target "$name" "$seconds"; then
      fuzz_passed=$((fuzz_passed + 1))
    else
      fuzz_failed=$((fuzz_failed + 1))
    fi
  done
  [ "$fuzz_failed" -eq 0 ]
}
