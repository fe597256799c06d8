#!/usr/bin/env bash
# The whole test run: set-up and build, every test (namespace tests need root),
# then a sanitizer build of the core tests, a bounded fuzzing run and the
# threaded tests under ThreadSanitizer. Every
# stage runs; the script fails if any stage failed.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
# A source edited in this tree while that build ran can leave a program
# linked from objects compiled against two versions of one header (a class
# with two layouts, members read at the wrong offset). Build again until a
# pass compiles nothing, so the tests run what the sources now say.
for _ in 1 2 3; do
  rebuilt=$(ninja -C build) || { echo "$rebuilt"; exit 1; }
  grep -E '(Building|Linking) ' <<<"$rebuilt" || break
done

failed=()
echo "== tests =="
ctest --test-dir build --output-on-failure -j2 -LE netns || failed+=("tests")
# The skin and package checks share no namespace and no display with the
# namespace tests, which mostly wait on the network: they run alongside.
side=$(mktemp -d)
(
  # The default skin and its translations against the pages' control table,
  # and the pictures against what gen_skin_images.py makes (Debian's python3
  # with python3-pil).
  /usr/bin/python3 scripts/check_skin.py >"$side/skin" 2>&1
  echo $? >"$side/skin.rc"
  bash scripts/check-package.sh >"$side/package" 2>&1
  echo $? >"$side/package.rc"
) &
checks=$!

echo "== tests in network namespaces =="
ctest --test-dir build --output-on-failure -L netns || failed+=("namespace tests")

wait "$checks"
echo "== skin check =="
cat "$side/skin"
[[ $(cat "$side/skin.rc" 2>/dev/null) == 0 ]] || failed+=("skin check")
echo "== Debian package =="
cat "$side/package"
[[ $(cat "$side/package.rc" 2>/dev/null) == 0 ]] || failed+=("package")
rm -rf "$side"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer, fuzzing =="
bash scripts/sanitize.sh || failed+=("sanitizers/fuzzing")
echo "== ThreadSanitizer =="
bash scripts/sanitize.sh --thread || failed+=("thread sanitizer")

if ((${#failed[@]})); then
  echo "test.sh: FAILED: ${failed[*]}"
  exit 1
fi
echo "test.sh: all stages passed"
