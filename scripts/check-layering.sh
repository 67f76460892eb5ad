#!/usr/bin/env bash
# Checks every #include of the layers against the layering rules (tests/layering/LayerRules.h) and lists
# the ones that break them. ./test runs the same check as the test `layering_check`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
scripts/build.sh debug layering_check >/dev/null
build/debug/tests/layering/layering_check .
