#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in a prefix of its own, made on first use, quietly and without
# the dialogs that offer to download Mono and Gecko. SIERPINSKI_WINE_FONTS=plain leaves the prefix as
# Wine makes it, without Wine's own fonts. SIERPINSKI_WINE=wine64 (wine64-run.sh) runs it through
# Wine's 64-bit loader, as a 64-bit Windows runs its programs and its own tools, in prefixes of their
# own, so that the tests of the two builds may run at once.
set -euo pipefail
fonts=${SIERPINSKI_WINE_FONTS:-copied}
loader=wine
prefix=sierpinski-wine
if [ "${SIERPINSKI_WINE:-wine}" = wine64 ]; then
    loader=/usr/lib/wine/wine64
    prefix=sierpinski-wine64
fi
[ "$fonts" = plain ] && prefix=$prefix-plain
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/$prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Tests may start at once; one of them makes the prefix while the others wait.
    # Wine's own fonts, MS Sans Serif among them, are not found in Debian's data folder; a Windows
    # keeps them in its Fonts folder.
    flock "$WINEPREFIX.lock" env fonts="$fonts" bash -c '[ -f "$WINEPREFIX/system.reg" ] || {
        wineboot --init && wineserver --wait && if [ "$fonts" != plain ]; then
            cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi; }' >/dev/null 2>&1
fi
exec "$loader" "$@"
