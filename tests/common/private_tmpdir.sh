#!/bin/sh
# Runs a test program with TMPDIR inside a folder that only its owner may enter, as a private
# temporary folder can be: a test that saves as the unprivileged user must skip there, not fail.
set -u
base=$(mktemp -d) || exit 1
trap 'rm -rf "$base"' EXIT
mkdir -m 0700 "$base/private" && mkdir -m 0777 "$base/private/tmp" || exit 1
TMPDIR="$base/private/tmp" "$@"
