#!/usr/bin/env bash
# Installs the program as its package does (prefix /usr, into a temporary
# DESTDIR), runs the installed batch command on the installed sample files
# from another folder, validates the menu entry, the metadata and the manual
# pages, and builds the .deb and reads back its control data and contents.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
app=org.tervika.Tervika

echo "== cmake --install into a DESTDIR"
root=$work/root
usr=$root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr --component tervika >/dev/null
for f in bin/tervika bin/tervika-export bin/tervika-genlog share/doc/tervika/README.md share/doc/tervika/tervika-help.html \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg \
         share/man/man1/tervika.1.gz share/man/man1/tervika-export.1.gz share/man/man1/tervika-genlog.1.gz; do
  [ -e "$usr/$f" ] || fail "$f is not installed"
done
png_width() { od -An -j16 -N4 -tu1 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
for size in 16 22 24 32 48 64 128 256 512; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(png_width "$png")" = "$size" ] || fail "the ${size}x${size} icon is $(png_width "$png") pixels wide"
done
ls "$usr"/share/doc/tervika/examples/*.txt >/dev/null || fail "no sample logger files installed"
if find "$root" \( -name '*.a' -o -name '*.h' -o -name '*.cmake' \) | grep .; then
  fail "the program's install holds library files"
fi

echo "== the installed tervika-export on the installed samples, run from another folder"
mkdir "$work/out" "$work/elsewhere"
(cd "$work/elsewhere" && "$usr/bin/tervika-export" --help >/dev/null) || fail "tervika-export --help"
(cd "$work/elsewhere" && "$usr/bin/tervika-export" -o ../out "$usr"/share/doc/tervika/examples/*.txt) >"$work/printed" \
  || fail "the installed tervika-export failed"
workbook=$(head -n1 "$work/printed")
case $workbook in "$work"/out/Tervika-*.xlsx) ;; *) fail "unexpected workbook path: $workbook" ;; esac
[ "$(head -c2 "$workbook")" = PK ] || fail "$workbook is not a zip package"

echo "== menu entry and metadata"
out=$(desktop-file-validate "$usr/share/applications/$app.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$usr/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

echo "== manual pages: no warnings, and every option of --help"
for command in tervika tervika-export tervika-genlog; do
  page=$usr/share/man/man1/$command.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $command: $warnings"
done
for command in tervika-export tervika-genlog; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$usr/share/man/man1/$command.1.gz" 2>/dev/null)
  for option in $("$usr/bin/$command" --help | grep -oE '^ +(-[a-z], )?--?[a-z0-9-]+' | grep -oE -- '--?[a-z0-9-]+'); do
    grep -qe "^ *$option\b" -e ", $option\b" <<<"$text" || fail "man $command does not describe $option"
  done
done

echo "== the .deb"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log") \
  || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/pkg/tervika_*.deb)
dpkg-deb -I "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = tervika ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libdeflate0 libc6 fonts-wine qt6-translations-l10n; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
for f in ./usr/bin/tervika ./usr/bin/tervika-export ./usr/bin/tervika-genlog \
         ./usr/share/applications/$app.desktop ./usr/share/man/man1/tervika-export.1.gz; do
  grep -qx -- "$f" "$work/contents" || fail "the .deb lacks $f"
done
if grep -E '\.(a|h|cmake)$|/include/' "$work/contents"; then fail "the .deb holds library files"; fi
echo "install test passed"
