#!/usr/bin/env bash
# Every program given carries no run path: no RPATH and no RUNPATH entry in
# its dynamic section. An empty entry would load libraries from the folder
# the program is started in.
#   tests/no-runpath-check.sh program...
set -euo pipefail
status=0
for program in "$@"; do
  if ! dynamic=$(readelf -d "$program" 2>&1); then
    echo "cannot read $program: $dynamic" >&2
    status=1
    continue
  fi
  if grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
    echo "$program carries a run path" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "no run path in $# programs"
exit $status
