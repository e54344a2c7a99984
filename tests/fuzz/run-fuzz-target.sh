#!/usr/bin/env bash
# Runs one fuzz target for some seconds over its seed directories. Fails when libFuzzer
# does: a crash, a sanitizer report, a leak, an input that runs longer than 10 s or takes
# more than 2 GB. The input that did it is kept in <work>/findings. Each run starts from
# the seeds alone, so that its time does not grow with what earlier runs found.
set -euo pipefail
target=$1 seconds=$2 work=$3
shift 3
rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/findings"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$@"
