#!/usr/bin/env bash
# Compiler launcher: runs the compiler through ccache so that another clone of
# the same commit compiles from the cache. ccache makes paths inside the
# checkout relative (its base directory), but not those that follow -Xclang,
# which is how CMake names the precompiled header to clang; they are made
# relative here, to the folder the build runs in.
# Usage: ccache-launcher.sh SOURCE_DIR CCACHE COMPILER ARGS...
# Precompiled headers need the sloppiness settings to be cacheable; the build
# folder is left out of the hash (a clone builds in its own folder).
source_dir=$1
ccache=$2
shift 2
# A precompiled header names its inputs by absolute path, and one taken from the
# cache may have been built in another folder that is gone: embed its inputs.
case " $* " in
  *" -emit-pch "*) set -- "$@" -Xclang -fmodules-embed-all-files ;;
esac
# The header list CMake makes for a precompiled header sits in the build folder
# and clang records its path, so a precompiled header from another clone would
# name a folder that may be gone. The list names only system headers: it is
# copied to a folder named by its content, the same for every clone, and named
# there instead. (gcc looks for its .gch beside the named header: clang only.)
case ${1##*/} in
  clang*)
    stable_dir=${TMPDIR:-/tmp}/vantora-pch-lists
    if mkdir -p "$stable_dir" 2>/dev/null && [ -w "$stable_dir" ]; then
      args=()
      previous=
      for arg in "$@"; do
        if { { [ "$previous" = -include ] && [[ $arg == */cmake_pch.hxx ]]; } ||
             [[ $arg == */cmake_pch.hxx.cxx ]]; } && [ -f "$arg" ]; then
          sum=$(sha256sum "$arg" | cut -c1-32)
          stable=$stable_dir/$sum.${arg##*.}
          if [ ! -f "$stable" ]; then
            tmp=$(mktemp "$stable_dir/.XXXXXX") && cp "$arg" "$tmp" && mv -f "$tmp" "$stable"
          fi
          arg=$stable
        fi
        [ "$arg" = -Xclang ] || previous=$arg
        args+=("$arg")
      done
      set -- "${args[@]}"
    fi
    ;;
esac
export CCACHE_BASEDIR=$source_dir CCACHE_NOHASHDIR=1
# A hit hashes every header the unit read, the precompiled header (some 30 MB)
# among them: the inode cache keeps those hashes between compiles, which halves
# the time of a hit.
export CCACHE_INODECACHE=${CCACHE_INODECACHE:-1}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
case $PWD/ in
  "$source_dir"/*)
    below=${PWD#"$source_dir"}
    up=
    while [ -n "$below" ] && [ "$below" != / ]; do
      up=../$up
      below=${below%/*}
    done
    up=${up%/}
    args=()
    for arg in "$@"; do
      case $arg in
        "$source_dir"/*) args+=("$up${arg#"$source_dir"}") ;;
        *) args+=("$arg") ;;
      esac
    done
    exec "$ccache" "${args[@]}"
    ;;
esac
exec "$ccache" "$@"
