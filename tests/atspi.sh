#!/bin/sh
# Runs one program with a private D-Bus session bus and Qt's accessibility
# bridge switched on, as a desktop with a screen reader runs it: the program
# registers on the accessibility bus (started on demand by the session bus)
# and a probe on the same bus reads its tree over AT-SPI. The bus is stopped
# by its process id afterwards. Without dbus-daemon or python3-pyatspi the
# program is not run and the script exits 77 (ctest counts that as skipped).
#
#   sh tests/atspi.sh build/bin/x11_atspi_tree_test [args...]
set -u
if ! command -v dbus-daemon >/dev/null 2>&1 || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "atspi.sh: dbus-daemon or python3-pyatspi is not installed; skipping $1"
  exit 77
fi
dir=$(mktemp -d /tmp/orvanta-atspi.XXXXXX) || exit 1
chmod 700 "$dir"
XDG_RUNTIME_DIR="$dir" dbus-daemon --session --address="unix:path=$dir/bus" --nofork --nopidfile \
  --print-address=1 >"$dir/address" 2>"$dir/dbus.log" &
bus=$!
cleanup() {
  kill "$bus" 2>/dev/null
  wait "$bus" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
i=0
while [ ! -s "$dir/address" ] && [ "$i" -lt 100 ]; do
  kill -0 "$bus" 2>/dev/null || break
  sleep 0.1
  i=$((i + 1))
done
if [ ! -s "$dir/address" ]; then
  echo "atspi.sh: dbus-daemon did not start:"
  cat "$dir/dbus.log"
  exit 1
fi
XDG_RUNTIME_DIR="$dir" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  NO_AT_BRIDGE=0 "$@"
