#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release (cmake/release.sh) of the checkout's last commit, made in a clone as a release is made.
# Takes SOURCE OUT MODE:
# - build: the release in OUT/tree/dist, which the Windows tests then install: its files, their sums,
#   their modes, what lintian says of the Debian package, and what each architecture's zip archive and
#   installer hold and say, the notices standing alone.
# - reproducible: a second release in a folder of another name, with spaces and Cyrillic letters, and,
#   where the first was made by root, by a user of no privilege, compared file by file with OUT's;
#   made after that one, it would show any time read from the clock.
# - errors: a checkout with changes not committed and a machine without one of the tools each give a
#   clear error, and no dist/ at all, not even the one an earlier release left.
set -euo pipefail
source_tree=$1
out=$2
part=$3

source "$(dirname "$0")/Harness.sh"

commit=$(last_commit "$source_tree" released) || exit 0

# clone TREE: the commit, checked out in TREE.
clone() {
    rm -rf "$1"
    mkdir -p "$(dirname "$1")"
    git clone -q --no-hardlinks "$source_tree" "$1"
    git -C "$1" checkout -q "$commit"
}

# release TREE: its release, in TREE/dist; fails with the release's last lines.
release() {
    "$1/cmake/release.sh" >"$1.log" 2>&1 || fail "the release in $1 failed: $(tail -n 20 "$1.log")"
}

# crlf_only FILE: every line of FILE ends in CR LF.
crlf_only() {
    [ -s "$1" ] && ! LC_ALL=C grep -q -v $'\r$' "$1" || fail "$(basename "$1") has lines not ended by CR LF"
}

# modes WHAT LISTING EXECUTABLES: each entry of LISTING (tar -tv, dpkg-deb -c or zipinfo -l) is a
# folder of mode 0755 or a file of 0644, but for the programs named in EXECUTABLES (one a line),
# which are of 0755, whoever made the archive.
modes() {
    local what=$1 listing=$2 executables=$3 wrong found
    wrong=$(awk '$1 ~ /^[-dl]/ && $1 != "drwxr-xr-x" && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x"' <<<"$listing")
    [ -z "$wrong" ] || fail "$what has entries of other modes: $(head -n 5 <<<"$wrong")"
    found=$(awk '$1 == "-rwxr-xr-x" { print $NF }' <<<"$listing" | LC_ALL=C sort)
    [ "$found" = "$(LC_ALL=C sort <<<"$executables")" ] || fail "$what's programs of mode 0755: $found"
}

# check_windows ARCHITECTURE: the zip archive and the installer of that architecture, its program
# built for its processor.
check_windows() {
    local architecture=$1 windows=sierpinski-$version-windows-$1 names times notices msi properties
    local shortcut summary machine platform program_files components condition manifest manual readme oldest
    local number named identifiers
    # The zip archive: one folder, the program and its texts in a fixed order, dated by the commit,
    # its modes fixed.
    names=$(zipinfo -1 "$dist/$windows.zip")
    [ "$names" = "$(printf '%s\n' "$windows/" "$windows/sierpinski.exe" "$windows/LICENSE.txt" \
        "$windows/THIRD-PARTY-NOTICES.txt" "$windows/README.txt")" ] || fail "the zip archive holds: $names"
    times=$(zipinfo -T -l "$dist/$windows.zip" | awk '$1 ~ /^[-d]/ { print substr($8, 1, 13) }' | sort -u)
    [ "$times" = "$commit_time" ] || fail "the zip's files are dated $times, not the commit's $commit_time"
    modes "$windows.zip" "$(zipinfo -l "$dist/$windows.zip")" "$windows/sierpinski.exe"
    unzip -q "$dist/$windows.zip" -d "$work/zip"
    for text in LICENSE.txt THIRD-PARTY-NOTICES.txt README.txt; do crlf_only "$work/zip/$windows/$text"; done
    tr -d '\r' <"$work/zip/$windows/LICENSE.txt" | cmp -s - "$tree/LICENSE" || fail "LICENSE.txt is not LICENSE"
    # The processor of the program's PE header.
    machine=$(python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack_from("<I", data, 0x3c)[0]
print({0x14c: "x86", 0x8664: "x64"}.get(struct.unpack_from("<H", data, header + 4)[0], "another"))' \
        "$work/zip/$windows/sierpinski.exe")
    [ "$machine" = "$architecture" ] || fail "$windows's sierpinski.exe is a program for $machine"
    notices="$work/zip/$windows/THIRD-PARTY-NOTICES.txt"
    for notice in "GCC RUNTIME LIBRARY EXCEPTION" "winpthreads" "ZPL-2.1" "mingw-w64"; do
        grep -q -F "$notice" "$notices" || fail "THIRD-PARTY-NOTICES.txt lacks $notice"
    done
    python3 "$tests/Notices.py" "$notices" /usr/share/common-licenses >&2 || fail "$windows's notices do not stand alone"
    grep -q -F "$version" "$work/zip/$windows/README.txt" && grep -q "not signed" "$work/zip/$windows/README.txt" \
        || fail "README.txt names neither the version nor that the files are not signed"
    echo "ok (release): the zip archive holds $windows/ with the $architecture program, LICENSE.txt, the notices and README.txt"

    # The installer: for all users, the program's name, version and publisher, its upgrade code, and
    # a package code of its own, not wixl's draw; a 64-bit one has 64-bit components in the Program
    # Files of 64-bit programs.
    msi="$dist/$windows.msi"
    properties=$(msiinfo export "$msi" Property | tr -d '\r')
    for property in "ALLUSERS	1" "ProductName	Треугольник Серпинского" "ProductVersion	$version" \
        "Manufacturer	The Sierpinski Triangle developers" "UpgradeCode	{17248DB5-D477-4CC0-8D48-BAC114AFA8A2}" \
        "ARPPRODUCTICON	sierpinski.ico"; do
        grep -qx -F "$property" <<<"$properties" || fail "the installer lacks the property $property"
    done
    # A plain shortcut to the program, not an advertised one to the feature: Windows shows the latter
    # with no target, and Wine's shell follows either.
    shortcut=$(msiinfo export "$msi" Shortcut | tr -d '\r' | awk -F '\t' '$1 == "StartMenuShortcut"')
    [ "$(cut -f3,5 <<<"$shortcut")" = "SIERPI~1|Треугольник Серпинского	[#sierpinski.exe]" ] \
        || fail "the Start menu's shortcut: $shortcut"
    summary=$(TZ=UTC msiinfo suminfo "$msi")
    grep -q "^Created: $(date -u -d "@$(git -C "$source_tree" log -1 --format=%ct "$commit")" '+%a %b %e %H:%M:%S %Y')\$" \
        <<<"$summary" || fail "the installer is not dated by the commit: $summary"
    platform=Intel program_files=ProgramFilesFolder
    [ "$architecture" = x64 ] && platform=x64 program_files=ProgramFiles64Folder
    grep -qx "Template: $platform;1049" <<<"$summary" || fail "the installer is not for $platform: $summary"
    [ "$(msiinfo export "$msi" Directory | tr -d '\r' | awk -F '\t' '$1 == "INSTALLDIR" { print $2 }')" = "$program_files" ] \
        || fail "the installer's folder is not in $program_files: $(msiinfo export "$msi" Directory)"
    components=$(msiinfo export "$msi" Component | tr -d '\r' | tail -n +4)
    [ -n "$components" ] || fail "the installer has no components"
    # Windows Installer's msidbComponentAttributes64bit, 256, marks a 64-bit component.
    local bits=0 component attributes
    [ "$architecture" = x64 ] && bits=256
    while IFS=$'\t' read -r component _ _ attributes _; do
        [ $((attributes & 256)) = "$bits" ] || fail "the $architecture installer's component $component has attributes $attributes"
    done <<<"$components"
    # Its remembered folder is searched for where its ChosenFolder component writes it, a 64-bit
    # package's in the 64-bit view of the registry (msidbLocatorType64bit, 16).
    local locator
    locator=$(msiinfo export "$msi" RegLocator | tr -d '\r' | awk -F '\t' '$1 == "ChosenFolder" { print $5 }')
    [ -n "$locator" ] && [ $((locator & 16)) = $((bits / 16)) ] \
        || fail "the $architecture installer searches its folder with the type '$locator'"
    cut -f2 <<<"$components" >>"$work/component-codes"
    sed -n 's/^ProductCode\t//p' <<<"$properties" >>"$work/product-codes"
    # The upgrade replaces the installed program up to this version, this one included, whichever its
    # architecture.
    [ "$(msiinfo export "$msi" Upgrade | tr -d '\r' | awk -F '\t' '$7 == "WIX_UPGRADE_DETECTED" { print $3 "|" $5 }')" \
        = "$version|513" ] || fail "the installer's upgrade: $(msiinfo export "$msi" Upgrade)"
    echo "ok (release): the installer is $(grep -F ProductName <<<"$properties" | cut -f2) $version for $platform, for all users"
    msiinfo export "$msi" File | tr -d '\r' | cut -f3 | grep -qx README.txt || fail "the installer does not install README.txt"

    # One oldest Windows everywhere: the installer's launch condition, the manifest's newest-first list
    # down to it and none older, README.txt and the manual.
    condition=$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | sed -n 's/^Installed OR VersionNT >= \([0-9]*\)\t.*/\1/p')
    manifest=$(unzip -p "$dist/$windows.zip" "$windows/sierpinski.exe" | LC_ALL=C grep -a -o 'supportedOS Id="{[0-9a-f-]*}"' \
        | sed 's/.*{\(.*\)}.*/\1/' | tr '\n' ' ')
    manual=$(tar -xOzf "$dist/sierpinski-$version.tar.gz" "sierpinski-$version/data/sierpinski.1.in" | tr '\n' ' ')
    readme=$(tr -d '\r' <"$work/zip/$windows/README.txt" | tr '\n' ' ')
    oldest=""
    # VersionNT, the name, and the manifest's identifiers of that Windows and each newer one.
    while read -r number named identifiers; do
        [ "$number" = "$condition" ] || continue
        oldest=$named
        [ "$manifest" = "$identifiers " ] || fail "the manifest names $manifest, not Windows $named and newer: $identifiers"
    done <<'EOF'
600 Vista e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
601 7 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
602 8 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
603 8.1 1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
EOF
    [ -n "$oldest" ] || fail "the installer's launch condition on VersionNT is '$condition'"
    [[ "$readme" == *"Windows $oldest или новее"* && "$readme" == *"Windows $oldest or later"* ]] \
        || fail "README.txt does not say Windows $oldest or later in both its languages"
    [[ "$manual" == *"Windows $oldest or later"* ]] || fail "the manual does not say Windows $oldest or later"
    echo "ok (release): the installer, the manifest, README.txt and the manual all say Windows $oldest or later"
}

case "$part" in
build)
    tree="$out/tree"
    clone "$tree"
    release "$tree"
    dist="$tree/dist"
    version=$(sed -n 's/^project(sierpinski VERSION \([0-9.]*\) .*/\1/p' "$tree/CMakeLists.txt")
    deb=sierpinski_${version}_$(dpkg --print-architecture).deb
    source_archive=sierpinski-$version.tar.gz
    expected=$(printf '%s\n' SHA256SUMS "$source_archive" "$deb" "sierpinski-$version-windows-"{x86,x64}.{msi,zip} | LC_ALL=C sort)
    [ "$(cd "$dist" && ls | LC_ALL=C sort)" = "$expected" ] || fail "dist/ holds: $(ls "$dist")"
    [ "$(wc -l <"$dist/SHA256SUMS")" = 6 ] && (cd "$dist" && sha256sum --quiet -c SHA256SUMS) \
        || fail "SHA256SUMS does not sum the other six files: $(cat "$dist/SHA256SUMS")"
    [ "$(tar -xOzf "$dist/$source_archive" "sierpinski-$version/CMakeLists.txt" | sha256sum)" \
        = "$(git -C "$source_tree" show "$commit:CMakeLists.txt" | sha256sum)" ] || fail "the source archive is not the commit's"
    echo "ok (release): dist/ holds $(cd "$dist" && ls | tr '\n' ' ')and SHA256SUMS sums them"

    # The source archive and the Debian package: modes fixed whoever made them, the programs those
    # of the commit and the package's one; lintian finds nothing in the package.
    modes "$source_archive" "$(tar -tvzf "$dist/$source_archive")" \
        "$(git -C "$source_tree" ls-tree -r "$commit" | awk -v folder="sierpinski-$version/" '$1 == "100755" { print folder $4 }')"
    modes "$deb" "$(dpkg-deb -c "$dist/$deb")" ./usr/bin/sierpinski
    check_lintian "$dist/$deb"
    echo "ok (release): the source archive's and the package's files are of modes 0644 and 0755"

    # A zip archive's times have two seconds' resolution, zip rounding an odd second up.
    commit_time=$(git -C "$source_tree" log -1 --format=%ct "$commit")
    commit_time=$(date -u -d "@$((commit_time + commit_time % 2))" +%Y%m%d.%H%M)
    for architecture in x86 x64; do check_windows "$architecture"; done
    # The two installers are two products of one upgrade code, whose components are their own.
    [ "$(sort -u "$work/product-codes" | wc -l)" = 2 ] || fail "the installers' product codes: $(cat "$work/product-codes")"
    [ -z "$(sort "$work/component-codes" | uniq -d)" ] || fail "the installers share component codes"
    echo "ok (release): the x86 and x64 installers have product and component codes of their own"

    # The notices test fails on a notice that names a path, or that leaves out a text it refers to.
    notices="$work/zip/sierpinski-$version-windows-x86/THIRD-PARTY-NOTICES.txt"
    { cat "$notices" && printf 'See /usr/share/common-licenses/GPL-3.\r\n'; } >"$work/naming-a-path.txt"
    python3 -c 'import sys
notice = open(sys.argv[1], encoding="utf-8-sig", newline="").read()
rule = "=" * 102 + "\r\n"
start = notice.index(rule + "Full text: GPL-2\r\n")
end = notice.index(rule + "Full text: ", start + len(rule))
open(sys.argv[2], "w", encoding="utf-8", newline="").write(notice[:start] + notice[end:])' \
        "$notices" "$work/without-GPL-2.txt"
    for faulty in naming-a-path without-GPL-2; do
        if python3 "$tests/Notices.py" "$work/$faulty.txt" /usr/share/common-licenses >"$work/$faulty.log"; then
            fail "the notices test passes a notice $faulty"
        fi
        echo "ok (release): a notice $faulty fails the notices test: $(head -n 1 "$work/$faulty.log")"
    done
    ;;
reproducible)
    [ -d "$out/tree/dist" ] || fail "no first release in $out/tree/dist"
    # Made by root, the first is made again by a user of no privilege, whose umask and tar differ.
    tree="$work/the other place/Треугольник"
    clone "$tree"
    who=$(id -un)
    if [ "$(id -u)" = 0 ]; then
        as_builder true
        chown -R "$builder:" "$work/the other place"
        who="$who and $builder"
    fi
    as_builder "$tree/cmake/release.sh" >"$tree.log" 2>&1 || fail "the release in $tree failed: $(tail -n 20 "$tree.log")"
    [ "$(cd "$out/tree/dist" && ls)" = "$(cd "$tree/dist" && ls)" ] || fail "the two releases hold other files"
    for file in "$out/tree/dist"/*; do
        cmp "$file" "$tree/dist/$(basename "$file")" || fail "the two releases' $(basename "$file") differ"
    done
    echo "ok (release): commit $commit released twice, by $who, gives the same $(cd "$tree/dist" && ls | tr '\n' ' ')"
    ;;
errors)
    tree="$work/tree"
    clone "$tree"
    # expect_refusal WHY TEXT [ENV...]: the release fails saying TEXT and leaves no dist/.
    expect_refusal() {
        local why=$1 text=$2 status=0
        shift 2
        mkdir -p "$tree/dist"
        echo "an earlier release" >"$tree/dist/SHA256SUMS"
        env "$@" "$tree/cmake/release.sh" >"$work/out.log" 2>&1 || status=$?
        [ "$status" != 0 ] || fail "$why: the release did not fail"
        grep -q -F "$text" "$work/out.log" || fail "$why: the release did not say '$text': $(tail -n 5 "$work/out.log")"
        [ ! -e "$tree/dist" ] && [ ! -e "$tree/dist.partial" ] || fail "$why: the release left $(ls -d "$tree"/dist*)"
        echo "ok (release): $why: '$(grep -F "$text" "$work/out.log" | head -n 1)', no dist/"
    }
    echo "# changed" >>"$tree/README.md"
    expect_refusal "a changed file" "changes that are not committed"
    git -C "$tree" checkout -q README.md
    touch "$tree/new-file.cpp"
    expect_refusal "a new file" "changes that are not committed"
    rm "$tree/new-file.cpp"
    # A PATH with every program but wixl.
    mkdir "$work/bin"
    for program in /usr/bin/* /usr/sbin/*; do
        [ "$(basename "$program")" = wixl ] || ln -sf "$program" "$work/bin/"
    done
    expect_refusal "no wixl" "missing tools: wixl" PATH="$work/bin"
    ;;
*) fail "no mode $part" ;;
esac
echo "passed (release $part)"
