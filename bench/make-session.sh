#!/usr/bin/env bash
# Writes a scripted session of N contraction computations (default 20000) to
# standard output: the answers, one per line, from the start-up question to
# the exit. Each computation enters new diameters, angle and roughness.
set -euo pipefail
n=${1:-20000}
printf '\n\n\n\n1\n'
awk -v n="$n" 'BEGIN {
  for (i = 0; i < n; i++) {
    d1 = 0.5 + (i % 97) * 0.0625
    d2 = d1 + 0.25 + (i % 13) * 0.125
    theta = 5 + (i % 35) * 5
    printf "\n%.4f\n%.4f\n%.1f\n0.%05d\n\n\n", d1, d2, theta, 15 + (i % 40)
  }
}'
printf '2\n\n\n\nq\n3\n'
