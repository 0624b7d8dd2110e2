#!/usr/bin/env bash
# Debian's package checker finds no error and no warning in the package (build_package.sh made
# it in OUT_DIR). Skipped, with exit status 77, only where lintian is not installed.
# Usage: lintian_test.sh OUT_DIR
set -euo pipefail
out="$1"
if ! command -v lintian >/dev/null; then
  echo "SKIP: lintian is not installed (apt-get install lintian; scripts/test installs it)"
  exit 77
fi
debs=("$out"/zentarok_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $out"; exit 1; }
# Informational tags are shown too, but only errors and warnings fail the test.
lintian --display-info --fail-on error,warning "${debs[0]}" >"$out/lintian.log" 2>&1 \
  && status=0 || status=$?
cat "$out/lintian.log"
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings (status $status)"; exit 1; }
if grep -q '^[EW]: ' "$out/lintian.log"; then
  echo "lintian reported errors or warnings"
  exit 1
fi
echo "lintian: no error and no warning"
