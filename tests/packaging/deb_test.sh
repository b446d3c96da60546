#!/usr/bin/env bash
# Builds the Debian package from the build folder, has lintian check it, installs it with dpkg into a
# scratch root, checks what it installs (each manual page, the English and the French, names every
# option of --help in its language; the menu entry and the AppStream file validate), and starts
# the installed program under Xvfb until its main menu is on the screen.
#   deb_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The installed program's runs read no preferences of the developer's (a language chosen there).
export XDG_CONFIG_HOME=$work/config

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/hallbrook_*.deb)
echo "package: $(basename "$deb")"

# Debian's checker: any error or warning fails. An override lies in the package's
# usr/share/lintian/overrides/hallbrook, with its reason beside it.
command -v lintian >/dev/null || { echo "lintian is not installed (see packages.txt)"; exit 1; }
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings (exit status $status)"; exit 1; }

depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation qt6-translations-l10n; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends"; exit 1; }
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The libraries it depends on are the host's; the scratch root holds only the package.
dpkg --root="$root" --log="$work/dpkg.log" --force-depends --force-script-chrootless -i "$deb" >/dev/null
grep -q '^Status: install ok installed$' <<<"$(dpkg --root="$root" -s hallbrook)"

usr=$root/usr
for file in bin/hallbrook share/hallbrook/Hbkuse.html share/applications/org.hallbrook.Hallbrook.desktop \
            share/metainfo/org.hallbrook.Hallbrook.metainfo.xml share/mime/packages/org.hallbrook.Hallbrook.xml \
            share/icons/hicolor/scalable/apps/org.hallbrook.Hallbrook.svg share/man/man1/hallbrook.1.gz \
            share/man/fr/man1/hallbrook.1.gz \
            share/doc/hallbrook/copyright share/doc/hallbrook/changelog.Debian.gz; do
  [ -f "$usr/$file" ] || { echo "not installed: $file"; exit 1; }
done

# Each manual page formats without a complaint and names every option that --help lists in its
# language (the French page in French, the program's language following LC_ALL).
check_manual() {  # check_manual <page> <LC_ALL of --help>
  local manual
  manual=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>"$work/man.log")
  [ ! -s "$work/man.log" ] || { echo "$1: man page warnings:"; cat "$work/man.log"; exit 1; }
  for option in $(LC_ALL=$2 "$usr/bin/hallbrook" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$manual" || { echo "$1 lacks $option"; exit 1; }
  done
}
check_manual "$usr/share/man/man1/hallbrook.1.gz" C.UTF-8
check_manual "$usr/share/man/fr/man1/hallbrook.1.gz" fr_CA.UTF-8
# Read whole first: grep -q stops at its match, and the program's write to the closed pipe would fail
# the pipeline (pipefail) whenever it had more left to write.
french_help=$(LC_ALL=fr_CA.UTF-8 "$usr/bin/hallbrook" --help)
grep -q '^Utilisation' <<<"$french_help" || { echo "--help is not in French"; exit 1; }
grep -q '^\.SH NOM$' <<<"$(zcat "$usr/share/man/fr/man1/hallbrook.1.gz")" || { echo "the French page is not French"; exit 1; }
appstreamcli validate --no-net "$usr/share/metainfo/org.hallbrook.Hallbrook.metainfo.xml" >/dev/null
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed (see packages.txt)"; exit 1; }
desktop-file-validate "$usr/share/applications/org.hallbrook.Hallbrook.desktop"
grep -q '^Comment\[fr\]=' "$usr/share/applications/org.hallbrook.Hallbrook.desktop"
[ "$("$usr/bin/hallbrook" --version)" = "Hallbrook 2.16" ]

# The plans' type is the entry's, and its glob is the plan's suffix.
grep -qx 'MimeType=application/x-hallbrook-plan;' "$usr/share/applications/org.hallbrook.Hallbrook.desktop"
update-mime-database "$usr/share/mime"
grep -qx 'application/x-hallbrook-plan:\*\.hallbrook' "$usr/share/mime/globs"

# Started as the menu entry starts it: its Exec command, found on the PATH, with no file.
exec=$(sed -n 's/^Exec=//p' "$usr/share/applications/org.hallbrook.Hallbrook.desktop")
[ "$exec" = "hallbrook %f" ]
command=${exec% %f}
export PATH="$usr/bin:$PATH" HOME="$work/home"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
# Xvfb picks a free display itself and writes its number once it listens (xvfb-run -a guesses one,
# and two servers started at once can guess the same). Reading the pipe waits for that write, or for
# Xvfb to end without one.
mkfifo "$work/display" "$work/events"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
watcher=""
trap 'kill $watcher "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
display=""
read -r -t 120 display <"$work/display" || true
[ -n "$display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"

# Each window mapped on the screen, and each mark set on the root, reaches this script as a line of
# xev's; the windows are counted again at each. A first mark tells that xev is listening, and one set
# when the program ends wakes the count at once.
xev -root -event substructure -event property >"$work/events" &
watcher=$!
exec 4<"$work/events"
mark() { xprop -root -f "$1" 8s -set "$1" 1; }
wait_for_line() {  # wait_for_line <pattern> <seconds>: false when the time is up first
  local line deadline=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$deadline" ]; do
    read -r -t $((deadline - SECONDS)) line <&4 || return 1
    [[ $line == $1 ]] && return 0
  done
  return 1
}
# Until xev has selected the root's events a mark goes unseen, so it is set again each second it is not.
listening=0
for _ in $(seq 120); do
  mark HALLBROOK_TEST_LISTENING
  if wait_for_line "PropertyNotify*" 1; then listening=1; break; fi
done
[ "$listening" -eq 1 ] || { echo "xev did not start"; exit 1; }

{ "$command"; mark HALLBROOK_TEST_ENDED; } & program=$!
# The background screen and the main menu are both top-level windows titled "Hallbrook". Waits until
# they are up, the program has ended, or two minutes have gone (a hang).
deadline=$((SECONDS + 120))
while :; do
  windows=$(xwininfo -root -tree | grep -c "\"Hallbrook\": (" || true)
  if [ "$windows" -ge 2 ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$program" 2>/dev/null; then break; fi
  wait_for_line "*" $((deadline - SECONDS)) || true
done
pkill -P "$program" 2>/dev/null || true
kill "$program" 2>/dev/null || true
[ "$windows" -ge 2 ] || { echo "the main menu did not come up ($windows windows)"; exit 1; }
echo "started: $windows windows titled Hallbrook"
