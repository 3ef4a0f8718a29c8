#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a 64-bit Windows program as wine-run.sh runs a 32-bit one, through Wine's 64-bit loader.
exec env SIERPINSKI_WINE=wine64 "$(dirname "$(readlink -f "$0")")/wine-run.sh" "$@"
