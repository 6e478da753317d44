#!/usr/bin/env bash
# Builds everything and runs every test; ends with the test runner's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

JOBS=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1

# The record reader's fuzz target is built with clang's libFuzzer and run briefly.
if [ -f tests/fuzz/CMakeLists.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDRAVIK_FUZZ=ON
  cmake --build build-fuzz -j "$JOBS" --target dravik_fuzz_all
  bash tests/fuzz/run.sh build-fuzz
fi

sonuc=0
ctest --test-dir build --output-on-failure -j "$JOBS" --timeout 900 || sonuc=1

# Instrumented builds of the tests that cross threads or fill data sets (label "denetim"):
# ThreadSanitizer, then AddressSanitizer with UndefinedBehaviorSanitizer. Each tree builds only
# those tests; a sanitizer report ends its test with a failure, and so the command.
# DRAVIK_DENETIM=0 leaves them out.
if [ "${DRAVIK_DENETIM:-1}" != "0" ]; then
  for denetim in tsan:thread asan:address; do
    agac="build-${denetim%%:*}"
    cmake -S . -B "$agac" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVIK_SANITIZE="${denetim#*:}"
    cmake --build "$agac" -j "$JOBS" --target dravik_denetim
    ctest --test-dir "$agac" --output-on-failure -j "$JOBS" -L denetim --timeout 900 || sonuc=1
  done
fi
exit $sonuc
