#!/usr/bin/env bash
# Installs what is missing, builds and runs the suites: the native unit tests (with
# AddressSanitizer and UBSan), the Windows suites under Wine and the end-to-end runs of
# Zelvar.exe with the demo player. Exits non-zero on any failure.
# Any ctest option passes through. A label option (-L, -LE) limits the builds too:
# ./scripts/test.sh -L native builds and runs the native tree alone, -L wine or -L e2e
# the Windows tree alone. Suites run in parallel, ZELVAR_JOBS (all cores) at a time.
# ZELVAR_NATIVE_DIR and ZELVAR_WIN_DIR name other build folders, as for build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native_dir=${ZELVAR_NATIVE_DIR:-$root/build/native}
win_dir=${ZELVAR_WIN_DIR:-$root/build/win}
jobs=${ZELVAR_JOBS:-$(nproc)}

includes=()
excludes=()
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case ${args[i]} in
    -L | --label-regex) includes+=("${args[i + 1]:-}"); i=$((i + 1)) ;;
    -LE | --label-exclude) excludes+=("${args[i + 1]:-}"); i=$((i + 1)) ;;
  esac
done

# Whether ctest runs suites with this label, as it matches label options: every -L
# pattern somewhere in the label, no -LE pattern.
runs_label() { # label
  local pattern
  for pattern in "${includes[@]}"; do [[ $1 =~ $pattern ]] || return 1; done
  for pattern in "${excludes[@]}"; do [[ ! $1 =~ $pattern ]] || return 1; done
}

# The native tree holds the native suites; the Windows tree the wine and e2e suites and
# the check of the Windows programs' imports (label windows).
builds=()
dirs=()
if runs_label native; then
  builds+=(native)
  dirs+=("$native_dir")
fi
if runs_label wine || runs_label e2e || runs_label windows; then
  builds+=(win)
  dirs+=("$win_dir")
fi
if [ ${#builds[@]} -eq 0 ]; then
  echo "No suite carries a label these options select (native, wine, e2e, windows)." >&2
  exit 1
fi
[ ${#builds[@]} -eq 1 ] || builds=(all)

"$root/scripts/install-deps.sh" "${builds[0]}"
"$root/scripts/build.sh" "${builds[0]}"

# One ctest run over the build trees, so that suites of both run side by side and there
# is one summary at the end.
top=$root/build
mkdir -p "$top"
printf 'subdirs("%s")\n' "${dirs[@]}" >"$top/CTestTestfile.cmake"
cd "$top"
ctest --output-on-failure --timeout 300 -j"$jobs" "$@"
