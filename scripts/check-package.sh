#!/usr/bin/env bash
# Builds the Debian package from a build folder (default: build) and checks it
# as a user and a packager would meet it: the desktop entry and the AppStream
# metainfo validate, lintian finds no error, every man page renders, the
# package asks for the Qt plugins the programs load, and the programs run from
# the package's unpacked tree. Exits non-zero on the first failure.
#
#   ./scripts/check-package.sh            # uses build/
#   ./scripts/check-package.sh build-rel
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
id=org.zentarile.Zentarile

fail() {
  echo "check-package: $*" >&2
  exit 1
}

cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
deb="$build/zentarile_${version}_amd64.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
[ -f "$deb" ] || fail "cpack made no $deb"
echo "== $deb"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root="$tmp/root"
dpkg-deb -x "$deb" "$root"

echo "== control fields"
depends=$(dpkg-deb -f "$deb" Depends)
# The plugins no linker sees, and one library dpkg-shlibdeps must have found.
for needed in libqt6sql6-sqlite libqt6sql6-psql qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 \
  libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Zentarile developers <dev@zentarile.org>" ] ||
  fail "wrong maintainer: $(dpkg-deb -f "$deb" Maintainer)"

echo "== installed files"
for f in bin/zentarile bin/zentarile-cli bin/zentarile-cli-qt \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/man/man1/zentarile.1.gz share/man/man1/zentarile-cli.1.gz \
  share/man/man1/zentarile-cli-qt.1.gz \
  share/bash-completion/completions/zentarile-cli \
  share/doc/zentarile/copyright share/doc/zentarile/changelog.gz \
  share/zentarile/translations/zentarile_en.qm share/zentarile/translations/zentarile_ru.qm; do
  [ -s "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

echo "== lintian"
# Warnings we accept are listed, with reasons, in the README.
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== man pages"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  # groff's complaints about the page's source count as failures too.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

echo "== bash completion"
completions=$(bash -c "source '$root/usr/share/bash-completion/completions/zentarile-cli'
  COMP_WORDS=(zentarile-cli cards ''); COMP_CWORD=2; _zentarile_cli; echo \"\${COMPREPLY[*]}\"")
[[ " $completions " == *" import "* ]] || fail "cards <TAB> offers: $completions"

echo "== the programs from the unpacked tree"
bin="$root/usr/bin"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$HOME"
unset ZENTARILE_STORE
[ "$("$bin/zentarile-cli" --version)" = "zentarile $version" ] || fail "zentarile-cli --version"
"$bin/zentarile-cli" chart 06.08.2008 12:30 >"$tmp/chart.txt"
grep -q '^Дата рождения: *06\.08\.2008$' "$tmp/chart.txt" || fail "chart printed: $(cat "$tmp/chart.txt")"
# English comes from the installed translation, found from the program's folder.
"$bin/zentarile-cli" chart 06.08.2008 12:30 --lang en >"$tmp/chart-en.txt"
grep -q '^Day: *Monkey$' "$tmp/chart-en.txt" || fail "chart --lang en printed: $(cat "$tmp/chart-en.txt")"
# The card commands run in zentarile-cli-qt, found beside zentarile-cli.
store="sqlite:$tmp/cards.sqlite"
"$bin/zentarile-cli" cards add 06.08.2008 12:30 --name Анна --store "$store" >/dev/null
"$bin/zentarile-cli" cards list --store "$store" >"$tmp/cards.txt"
grep -q 'Анна' "$tmp/cards.txt" || fail "cards list printed: $(cat "$tmp/cards.txt")"
[ "$(QT_QPA_PLATFORM=offscreen "$bin/zentarile" --version)" = "zentarile $version" ] ||
  fail "zentarile --version"
# The windows come up and stay up until ended: timeout's 124 means they were
# still running after three seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$bin/zentarile" --store "$store" || status=$?
[ "$status" -eq 124 ] || fail "zentarile ended by itself with status $status"

echo "== package ok: $deb"
