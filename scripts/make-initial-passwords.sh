#!/usr/bin/env bash
# Creates the installation's four initial account passwords in
# <dir>/initial-passwords, readable by the owner only: random decimal digits of
# lengths 4, 5, 6 and 5, one per line, in the order of the accounts. An
# existing file is never touched, so the accounts of an existing database.db
# keep matching it; the location is printed only when the file is created.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <application directory>" >&2
  exit 2
fi
dir="$1"
file="$dir/initial-passwords"
if [ -e "$file" ]; then
  exit 0
fi

# Keeps only the bytes that are digits, so every digit is equally likely.
random_digits() {
  local wanted="$1" digits=""
  while [ "${#digits}" -lt "$wanted" ]; do
    digits+="$(head -c 256 /dev/urandom | LC_ALL=C tr -dc '0-9')"
  done
  printf '%s' "${digits:0:$wanted}"
}

first="$(random_digits 4)"
second="$(random_digits 5)"
third="$(random_digits 6)"
fourth="$(random_digits 5)"
while [ "$fourth" = "$second" ]; do
  fourth="$(random_digits 5)"
done

mkdir -p "$dir"
# umask and noclobber: the file is never readable by others, not even for a
# moment, and a file made meanwhile by someone else is not overwritten.
(
  umask 077
  set -o noclobber
  printf '%s\n' "$first" "$second" "$third" "$fourth" >"$file"
)
chmod 600 "$file"
echo "The initial passwords of the four operator accounts are in $(cd "$dir" && pwd)/initial-passwords (readable only by you)."
