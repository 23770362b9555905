#!/bin/sh
# Times a bracketed paste into varnelix in tmux: a text of about N MiB
# (default 1) is pasted into a new file with `paste-buffer -p`, F2 follows it,
# and the time runs from the paste until the saved file is complete.
#   tools/bench_paste.sh build/rel/src/app/varnelix [MiB] [ascii|russian]
set -eu
bin=$(realpath "${1:?the varnelix program}")
mib=${2:-1}
kind=${3:-ascii}
dir=$(mktemp -d)
sock="vx-paste-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
python3 - "$dir" "$mib" "$kind" <<'PY'
import sys
d, mib, kind = sys.argv[1], float(sys.argv[2]), sys.argv[3]
words = "алгоритм память строка окно файл" if kind == "russian" else "index value buffer window file"
lines, size, i = [], 0, 0
while size < mib * 1048576:
    line = " " * (4 * (i % 4)) + ("\t" if i % 7 == 0 else "") + f"{words} {i};"
    lines.append(line)
    size += len(line.encode()) + 1
    i += 1
text = "\n".join(lines) + "\n"
open(f"{d}/text", "w").write(text)
# What the file holds once saved: the text itself (a new file is UTF-8).
open(f"{d}/expected", "w").write(text)
PY
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
  "env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME=$dir $bin paste.txt"
until tmux -L "$sock" capture-pane -p | grep -q "Добро пожаловать"; do sleep 0.05; done
tmux -L "$sock" send-keys Escape
while tmux -L "$sock" capture-pane -p | grep -q "Добро пожаловать"; do sleep 0.05; done
tmux -L "$sock" load-buffer -b bench "$dir/text"
start=$(date +%s.%N)
tmux -L "$sock" paste-buffer -p -b bench
tmux -L "$sock" send-keys F2
tries=0
until cmp -s "$dir/paste.txt" "$dir/expected" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -lt 6000 ] || { echo "the saved file never held the text" >&2; exit 1; }
  sleep 0.01
done
end=$(date +%s.%N)
echo "$(wc -c < "$dir/text") bytes ($kind) pasted and saved in $(echo "$end - $start" | bc) s"
