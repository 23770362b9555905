#!/usr/bin/env bash
# Runs the real program as a user would: through pipes, with exit statuses,
# and as a partner answering one line at a time.
set -u
bin=$(realpath "$1")
failures=0
passes=0
check() {  # name expected actual
  if [[ "$2" == "$3" ]]; then echo "ok   $1"; passes=$((passes + 1)); else
    echo "FAIL $1"; printf '  expected: %q\n  actual:   %q\n' "$2" "$3"; failures=$((failures + 1)); fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

out=$(printf '2+2\r\n1/0\n\nе*2\n' | "$bin" --calc 2>"$work/err"); status=$?
check "calc output" $'4\nошибка\n\n5.4366' "$out"
check "calc status" 1 "$status"
check "calc message" "varnelix: строка 2, позиция 2: Деление на 0." "$(cat "$work/err")"

out=$(printf '1\n1/0\n2\n' | "$bin" --calc 2>&1)
check "messages in order with the results" $'1\nошибка\nvarnelix: строка 2, позиция 2: Деление на 0.\n2' "$out"

out=$("$bin" --calc --tsv --radix 16 'FF+1'); status=$?
check "tsv" $'100\t\t0\tFF+1' "$out"
check "tsv status" 0 "$status"

"$bin" --calc --radix 99 1 >/dev/null 2>&1; check "bad option status" 2 "$?"
"$bin" </dev/null >/dev/null 2>&1; check "full screen without a terminal fails" 1 "$?"
check "calendar" "26 27 28 29" "$("$bin" --cal 2 2024 | tail -n 1)"

# --encoding NAME FILE...: a known name (any case) goes on to the full screen,
# which fails here for want of a terminal; anything else is wrong usage.
for name in utf-8 CP866 windows-1251 cp1251 KOI8-R; do
  "$bin" --encoding "$name" notes.txt </dev/null >/dev/null 2>&1; check "encoding $name accepted" 1 "$?"
done
"$bin" --encoding latin1 notes.txt 2>"$work/err"; status=$?
check "unknown encoding status" 2 "$status"
check "unknown encoding message" $'varnelix: --encoding: неизвестная кодировка «latin1»\nКодировки: utf-8, cp866, windows-1251 (cp1251), koi8-r.' "$(cat "$work/err")"
"$bin" --encoding 2>"$work/err"; check "encoding without a name" "2 varnelix: --encoding: не указана кодировка" "$? $(cat "$work/err")"
"$bin" --encoding koi8-r 2>"$work/err"; check "encoding without files" "2 varnelix: --encoding: не указаны файлы" "$? $(cat "$work/err")"
"$bin" --cal 1 1581 >/dev/null 2>&1; check "calendar range status" 2 "$?"

# A partner that waits for each answer before sending the next line gets it:
# the output is not held back while no more input is waiting.
coproc CALC { "$bin" --calc; }
calc_pid=$CALC_PID  # bash unsets CALC_PID as soon as the coprocess ends
answers=()
for expression in '1+1' '2*3' '10/4'; do
  printf '%s\n' "$expression" >&"${CALC[1]}"
  IFS= read -r -t 5 answer <&"${CALC[0]}" || answer="(no answer within 5 s)"
  answers+=("$answer")
done
exec {CALC[1]}>&-
wait "$calc_pid" 2>/dev/null || true
check "conversation" "2 6 2.5" "${answers[*]}"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
