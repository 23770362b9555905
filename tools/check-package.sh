#!/usr/bin/env bash
# Checks a Debian package of varnelix: unpacks it into a temporary root, runs
# the unpacked program (its version, a dictionary word found through the
# packaged english.dic beside it, a sum), renders every manual page with
# warnings on, and runs lintian, which must report no errors.
#   bash tools/check-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/varnelix
cd "$root"  # no english.dic here: the program must find the packaged one
"$program" --version
[ "$("$program" --calc --no-ini 2+2)" = 4 ] || { echo "check-package: --calc 2+2 is not 4" >&2; exit 1; }
if [ -f usr/share/varnelix/english.dic ]; then
  "$program" --dict house
else
  echo "check-package: the package has no english.dic (no dictd dictionary at build time)"
fi
status=0
"$root/usr/bin/varnelix-mkdict" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "check-package: varnelix-mkdict does not run" >&2; exit 1; }
for page in usr/share/man/man1/varnelix.1.gz usr/share/man/ru/man1/varnelix.1.gz \
            usr/share/man/man1/varnelix-mkdict.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "check-package: $page:" >&2
    echo "$warnings" >&2
    exit 1
  fi
done
echo "check-package: manual pages render without warnings"
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "check-package: $(basename "$deb"), $(stat -c %s "$deb") bytes: lintian reports no errors"
