#!/usr/bin/env bash
# Checks what a desktop package needs: the menu entry and the AppStream metadata validate, the
# install tree has every file in its place, and the Debian package built by CPack unpacks into
# a scratch root from which vantile-cli runs, and lintian finds no error and no warning in it.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$source_dir/packaging/org.vantile.vantile.desktop" ||
    fail "desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$source_dir/packaging/org.vantile.vantile.metainfo.xml" ||
    fail "AppStream metadata does not validate"

cmake --install "$build_dir" --prefix "$scratch/tree" >/dev/null
for file in bin/vantile bin/vantile-cli \
    share/applications/org.vantile.vantile.desktop \
    share/icons/hicolor/scalable/apps/org.vantile.vantile.svg \
    share/metainfo/org.vantile.vantile.metainfo.xml \
    share/man/man1/vantile.1.gz share/man/man1/vantile-cli.1.gz \
    share/bash-completion/completions/vantile-cli \
    share/doc/vantile/copyright share/doc/vantile/changelog.gz \
    share/vantile/vantile.html share/vantile/vant_en.html \
    share/vantile/sounds/tasto.wav share/vantile/sounds/yes.wav share/vantile/sounds/ahi.wav; do
    [[ -e $scratch/tree/$file ]] || fail "install tree lacks $file"
done
# The sound module in the program's private library folder (lib/<multiarch>/vantile on Debian).
find "$scratch/tree/lib" -path '*/vantile/libvantile_sound.so' | grep -q . ||
    fail "install tree lacks the sound module libvantile_sound.so"

# The installed program takes its data from the installed folder, not from the source tree: a
# marked sound there is what the first start copies into a new settings directory.
printf 'installed-marker' >"$scratch/tree/share/vantile/sounds/tasto.wav"
XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=offscreen "$scratch/tree/bin/vantile" \
    >/dev/null 2>&1 &
program=$!
for _ in $(seq 200); do
    [[ -s $scratch/config/vantile/tasto.wav ]] && break
    sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
[[ $(cat "$scratch/config/vantile/tasto.wav" 2>/dev/null) == installed-marker ]] ||
    fail "the installed program did not take its sounds from the installed data folder"

(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack -G DEB failed"
package=$(ls "$scratch"/package/vantile_*.deb)
# Nothing above lintian's informational level; what remains informational is overridden with a
# reason in packaging/lintian-overrides or fixed.
lintian_report=$(lintian --fail-on error,warning "$package" 2>&1) ||
    fail "lintian: $lintian_report"
depends=$(dpkg-deb -f "$package" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt 6 widgets library: $depends"
[[ $depends == *libqt6multimedia6* ]] || fail "Depends lacks the sound module's library: $depends"
[[ $depends == *fonts-liberation* ]] || fail "Depends lacks the window's font: $depends"
recommends=$(dpkg-deb -f "$package" Recommends)
[[ $recommends == *bash-completion* ]] ||
    fail "Recommends lacks bash-completion, which reads the completion file: $recommends"
dpkg-deb -x "$package" "$scratch/root"
version=$("$scratch/root/usr/bin/vantile-cli" --version)
[[ $version == "vantile-cli "* ]] || fail "vantile-cli --version printed '$version'"
[[ $("$scratch/root/usr/bin/vantile-cli" convert 1 Metro Centimetro) == 100 ]] ||
    fail "the packaged vantile-cli does not convert"
echo "PASS: $(basename "$package") ($depends)"
