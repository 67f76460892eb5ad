#!/usr/bin/env bash
# The browser tests (./test --web): builds the browser site and the native release binary the frame-rate
# figure compares with, installs puppeteer-core from package-lock.json into build/web-tests, and runs
# every *.test.mjs here with node's test runner. Arguments go to the runner.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
scripts/ensure-deps.sh web-test
scripts/ensure-deps.sh play
browser/scripts/build.sh >/dev/null
scripts/build.sh release tallowmere >&2

modules=build/web-tests
mkdir -p "$modules"
if ! cmp -s tests/web/package-lock.json "$modules/package-lock.json" || [ ! -d "$modules/node_modules" ]; then
    cp tests/web/package.json tests/web/package-lock.json "$modules/"
    # puppeteer-core drives the installed chromium; it downloads no browser.
    (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi
exec node --test --test-concurrency=1 "$@" tests/web/*.test.mjs
