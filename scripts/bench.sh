#!/usr/bin/env bash
# Builds the benchmarks in a Release tree of their own (build-rel) and runs them; each ends with
# one "SONUC <name> key=value ..." line, collected at the end. Benchmarks that start a server
# prepare their catalogue first (100,000 stocks: some seconds).
#   bash scripts/bench.sh [name ...]     names: paket izgara proxy stokarama acilis sunucu_arama
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
declare -A hedef=([paket]=paket_bench [izgara]=izgara_bench [proxy]=proxy_bench [stokarama]=stokarama_bench
                  [acilis]=pencereler_acilis_bench [sunucu_arama]=bench_ticaret)
secilen=("$@")
[ ${#secilen[@]} -eq 0 ] && secilen=(paket izgara sunucu_arama proxy stokarama acilis)
hedefler=()
for ad in "${secilen[@]}"; do hedefler+=("${hedef[$ad]}"); done
cmake --build build-rel -j2 --target dravik-server "${hedefler[@]}"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
sonuclar=$(mktemp)
for t in "${hedefler[@]}"; do
  yol=$(find build-rel/bench -type f -name "$t" | head -1)
  echo "== $t (yük: $(cut -d' ' -f1-3 /proc/loadavg))"
  "$yol" | tee -a "$sonuclar"
done
echo
grep '^SONUC ' "$sonuclar"
rm -f "$sonuclar"
