#!/bin/sh
# Runs one program as a Wayland client of a private, headless sway
# compositor, for what only a real Wayland session shows: a compositor that
# places every new top-level window itself, transient dialogs, the toolkit's
# Wayland connection at exit. sway refuses to run as root, so the compositor
# and the program run as the unprivileged user 65534 with a runtime folder of
# their own; the program gets WAYLAND_DISPLAY, SWAYSOCK (for swaymsg) and
# QT_QPA_PLATFORM=wayland. Screenshots the program leaves in $ORVANTA_SHOTS
# are copied to ORVANTA_SHOTS_OUT (default: test-shots/wayland in the working
# folder). The compositor is stopped by its process id afterwards, whatever
# the program's result. Without sway, grim (or mutter) or Qt's Wayland plugin
# the program is not run and the script exits 77 (ctest counts that as
# skipped).
#
#   sh tests/wayland.sh build/bin/wayland_one_window_test [args...]
#
# With ORVANTA_COMPOSITOR=mutter the compositor is GNOME's instead: a
# headless mutter on a session bus of its own (its keyboard is reached
# through that bus, org.gnome.Mutter.RemoteDesktop); the program gets
# WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS and ORVANTA_COMPOSITOR.
set -u
if [ "${ORVANTA_COMPOSITOR:-sway}" = mutter ]; then
  tools="mutter dbus-daemon setpriv"
else
  tools="sway swaymsg grim setpriv"
fi
for tool in $tools; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "wayland.sh: $tool is not installed; skipping $1"
    exit 77
  fi
done
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  echo "wayland.sh: Qt's Wayland plugin (qt6-wayland) is not installed; skipping $1"
  exit 77
fi
user=65534
dir=$(mktemp -d /tmp/orvanta-wayland.XXXXXX) || exit 1
chmod 755 "$dir"
mkdir -p "$dir/run" "$dir/home" "$dir/shots"
chmod 700 "$dir/run"
chown "$user:$user" "$dir/run" "$dir/home" "$dir/shots"
cat >"$dir/sway.conf" <<'CONF'
xwayland disable
output HEADLESS-1 resolution 1024x768 position 0 0 background #203040 solid_color
default_border none
default_floating_border none
CONF
# A plain command (no shell function), so that a process started in the
# background is the compositor or the program itself: setpriv and env
# replace themselves by it, and its process id is the one to stop.
as_user="setpriv --reuid=$user --regid=$user --clear-groups env -i PATH=/usr/bin:/bin HOME=$dir/home
  XDG_RUNTIME_DIR=$dir/run LC_ALL=C.UTF-8"
bus=
sway=
prog=
cleanup() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null
  [ -n "$sway" ] && kill "$sway" 2>/dev/null && wait "$sway" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
if [ "${ORVANTA_COMPOSITOR:-sway}" = mutter ]; then
  $as_user dbus-daemon --session --address="unix:path=$dir/run/bus" --nofork --nopidfile >"$dir/dbus.log" 2>&1 &
  bus=$!
  i=0
  while [ ! -S "$dir/run/bus" ] && [ "$i" -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  $as_user DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/run/bus" mutter --wayland --headless --no-x11 \
    --virtual-monitor 1024x768 --wayland-display=wayland-1 >"$dir/sway.log" 2>&1 &
  sway=$!
else
  $as_user WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$dir/sway.conf" >"$dir/sway.log" 2>&1 &
  sway=$!
fi
i=0
sock=
while [ "$i" -lt 100 ]; do
  kill -0 "$sway" 2>/dev/null || break
  [ -n "$bus" ] || sock=$(ls "$dir"/run/sway-ipc.*.sock 2>/dev/null | head -n 1)
  { [ -n "$sock" ] || [ -n "$bus" ]; } && [ -S "$dir/run/wayland-1" ] && break
  sleep 0.1
  i=$((i + 1))
done
if { [ -z "$sock" ] && [ -z "$bus" ]; } || [ ! -S "$dir/run/wayland-1" ]; then
  echo "wayland.sh: the compositor did not start:"
  cat "$dir/sway.log"
  exit 1
fi
# In the background and waited for, so that a stop request ends the run
# (and the compositor) at once.
$as_user WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$sock" QT_QPA_PLATFORM=wayland ORVANTA_SHOTS="$dir/shots" \
  ${bus:+DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/run/bus ORVANTA_COMPOSITOR=mutter} \
  ${QT_SCALE_FACTOR:+QT_SCALE_FACTOR=$QT_SCALE_FACTOR} "$@" &
prog=$!
wait "$prog"
rc=$?
prog=
out=${ORVANTA_SHOTS_OUT:-test-shots/wayland}
if ls "$dir"/shots/*.png >/dev/null 2>&1; then
  mkdir -p "$out" && cp "$dir"/shots/*.png "$out"/
fi
exit $rc
