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
shared=""
if [ -z "${WINEPREFIX:-}" ]; then
    shared=yes
    export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/$prefix
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Written once the prefix is whole: Wine writes system.reg while it is still making it.
made="$WINEPREFIX/.sierpinski-made"
if [ ! -f "$made" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Tests may start at once; one of them makes the prefix while the others wait.
    # Wine's own fonts, MS Sans Serif among them, are not found in Debian's data folder; a Windows
    # keeps them in its Fonts folder.
    flock "$WINEPREFIX.lock" env fonts="$fonts" made="$made" bash -c '[ -f "$made" ] || {
        wineboot --init && wineserver --wait && if [ "$fonts" != plain ]; then
            cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi && touch "$made"; }' >/dev/null 2>&1
fi
[ -n "$shared" ] || exec "$loader" "$@"
# The programs of one prefix share its Wine server, and with it one desktop and one keyboard focus;
# the desktop lives on the X display of the program that started the server, and goes with it. So the
# runs in a prefix of ours take turns, each with a server of its own that has ended before the next
# one starts, whatever test or build started them.
exec flock "$WINEPREFIX.run.lock" env loader="$loader" bash -c 'status=0; "$loader" "$@" || status=$?; wineserver --wait; exit "$status"' wine-run "$@"
