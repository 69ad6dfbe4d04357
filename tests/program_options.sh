#!/usr/bin/env bash
# A program's command line: --help prints its usage to standard output and
# exits 0; an unknown option, alone or after the arguments it would
# otherwise take, is refused with exit status 2 and a message naming it
# (alone: with the usage too). The program runs in an empty directory,
# which must stay empty.
#
#   program_options.sh PROGRAM [ARGUMENT...]
set -u
program=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/run"
failures=0

# expect STATUS TEXT... -- ARGUMENT...: the exit status, and each TEXT on
# standard output (status 0) or standard error (otherwise).
expect() {
  local status=$1 texts=() actual stream
  shift
  while [ "$1" != "--" ]; do texts+=("$1"); shift; done
  shift
  (cd "$scratch/run" && "$program" "$@" >"$scratch/stdout" 2>"$scratch/stderr")
  actual=$?
  stream="$scratch/stderr"
  [ "$status" = 0 ] && stream="$scratch/stdout"
  local what="${program##*/} $*"
  if [ "$actual" != "$status" ]; then
    echo "FAIL $what: exit $actual, expected $status"
    failures=$((failures + 1))
  fi
  for text in "${texts[@]}"; do
    if ! grep -qF -- "$text" "$stream"; then
      echo "FAIL $what: no \"$text\" in its $( [ "$status" = 0 ] && echo output || echo errors ):"
      sed 's/^/  /' "$stream"
      failures=$((failures + 1))
    fi
  done
  if [ -n "$(ls -A "$scratch/run")" ]; then
    echo "FAIL $what: wrote $(ls -A "$scratch/run" | tr '\n' ' ')"
    failures=$((failures + 1))
    rm -rf "$scratch/run" && mkdir "$scratch/run"
  fi
}

expect 0 "usage: " -- --help
expect 2 "--no-such-option" "usage: " -- --no-such-option
if [ $# -gt 0 ]; then
  expect 2 "--no-such-option" -- "$@" --no-such-option
  expect 0 "usage: " -- "$@" --help
fi
[ "$failures" = 0 ] && echo "${program##*/}: --help and an unknown option answered as they should"
[ "$failures" = 0 ]
