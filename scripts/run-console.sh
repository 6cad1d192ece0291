#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target tilemind
# The operator accounts' first passwords are made once, beside the executable.
"$root/scripts/make-initial-passwords.sh" "$root/build"
# database.db is opened in the working directory: keep it beside the executable.
cd "$root/build"
exec ./tilemind "$@"
