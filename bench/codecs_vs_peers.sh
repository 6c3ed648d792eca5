#!/usr/bin/env bash
# Times our JPEG and PNG readers against djpeg -colors 128 -bmp and pngtopnm on the same
# 4000 x 3000 pictures (which codec_bench writes into $TMPDIR/velorine_bench).
# Usage: bench/codecs_vs_peers.sh [build folder configured with -DVELORINE_BENCH=ON]
set -euo pipefail
build=${1:-build-bench}
folder=${TMPDIR:-/tmp}/velorine_bench
cmake --build "$build" --target codec_bench >/dev/null
"$build/codec_bench" --benchmark_format=console

best_of() {  # best wall time in ms of five runs of the command
    local best=""
    for _ in 1 2 3 4 5; do
        local start end ms
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}
echo "djpeg -colors 128 -bmp: $(best_of djpeg -colors 128 -bmp "$folder/picture.jpg") ms (best of 5)"
echo "pngtopnm:               $(best_of pngtopnm "$folder/picture.png") ms (best of 5)"
