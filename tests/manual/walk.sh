#!/bin/sh
# A whole wizard run on a real display, by keyboard or by mouse, with a
# screenshot after every step, for a person to look at. The simulator plays
# one camera (K81-X, Wi-Fi on) in a camera namespace; the wizard runs in a pc
# namespace (both on one veth pair, 198.18.1.0/24), so nothing is sent on
# this machine's own interfaces. Needs root, xdotool, ImageMagick's import
# and mutter (x11) or sway (wayland). Run it on the private X server of
# tests/x11.sh; for wayland, sway is nested in that X server (its x11
# backend), so that xdotool's keys and clicks reach the wizard as Wayland
# input.
#
#   sh tests/x11.sh sh tests/manual/walk.sh x11|wayland SKINDIR OUTDIR keys|mouse
#
# SKINDIR holds the program with its settings file, Image and tOrvanta
# folders (build/bin, or a copy with another skin's Orvanta.ini and Image).
# Mouse clicks go to the middle of each control's box as the settings file
# places it.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
backend=$1 skindir=$(cd "$2" && pwd) out=$3 mode=$4
mkdir -p "$out"
user=65534
dir=$(mktemp -d /tmp/orvanta-walk.XXXXXX)
chmod 755 "$dir"
mkdir -p "$dir/run" "$dir/home"
chmod 700 "$dir/run"
chown "$user:$user" "$dir/run" "$dir/home"
pc=orvwalk-pc cam=orvwalk-cam
sim= compositor= wizard=
cleanup() {
  [ -n "$wizard" ] && kill "$wizard" 2>/dev/null
  [ -n "$sim" ] && kill "$sim" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  ip netns del "$pc" 2>/dev/null
  ip netns del "$cam" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

ip netns add "$pc" && ip netns add "$cam" || exit 1
ip link add orvwalk-a type veth peer name orvwalk-b
ip link set orvwalk-a netns "$pc"
ip link set orvwalk-b netns "$cam"
ip -n "$pc" addr add 198.18.1.1/24 dev orvwalk-a
ip -n "$pc" link set orvwalk-a up
ip -n "$pc" link set lo up
ip -n "$cam" addr add 198.18.1.50/24 dev orvwalk-b
ip -n "$cam" link set orvwalk-b up
ip netns exec "$cam" "$root/build/bin/orvanta-sim" --camera \
  "mac=02:00:00:00:0a:01,model=K81-X,name=Porch,ip=198.18.1.50,mask=255.255.255.0,gw=198.18.1.254,dhcp=0,wifi=1,wlan=1,essid=office,id=admin,pwd=secret" \
  >"$dir/sim.log" 2>&1 &
sim=$!

cd "$skindir"
if [ "$backend" = wayland ]; then
  printf 'xwayland disable\noutput X11-1 resolution 1024x768 background #203040 solid_color\ndefault_border none\ndefault_floating_border none\n' >"$dir/sway.conf"
  setpriv --reuid=$user --regid=$user --clear-groups env -i PATH=/usr/bin:/bin HOME="$dir/home" \
    XDG_RUNTIME_DIR="$dir/run" DISPLAY="$DISPLAY" WLR_BACKENDS=x11 WLR_RENDERER=pixman LC_ALL=C.UTF-8 \
    sway -c "$dir/sway.conf" >"$dir/sway.log" 2>&1 &
  compositor=$!
  i=0
  while [ ! -S "$dir/run/wayland-1" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  ip netns exec "$pc" env XDG_RUNTIME_DIR="$dir/run" WAYLAND_DISPLAY="$dir/run/wayland-1" \
    QT_QPA_PLATFORM=wayland ./orvanta >"$dir/wizard.log" 2>&1 &
else
  mutter --x11 --replace >"$dir/mutter.log" 2>&1 &
  compositor=$!
  sleep 3
  ip netns exec "$pc" env QT_QPA_PLATFORM=xcb ./orvanta >"$dir/wizard.log" 2>&1 &
fi
wizard=$!

n=0
shot() {
  n=$((n + 1))
  sleep "$1"
  import -window root "$out/$(printf %02d $n)-$2.png"
}
sleep 6
if [ "$backend" = wayland ]; then
  # Keys go to sway's own window on the X server (it has no name: the one of
  # the output's size).
  for w in $(xdotool search --onlyvisible --maxdepth 2 --class ''); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] && xdotool windowfocus "$w" && break
  done
  # The wizard's place on sway's output, from sway's own tree.
  origin=$(setpriv --reuid=$user --regid=$user --clear-groups env XDG_RUNTIME_DIR="$dir/run" \
    SWAYSOCK="$(ls "$dir"/run/sway-ipc.*.sock)" swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(n):
    if n.get("pid"):
        print(n["rect"]["x"], n["rect"]["y"]); sys.exit()
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))')
else
  for w in $(xdotool search --onlyvisible --name Orvanta); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" -ge 300 ] && [ "$X" -gt 0 ] && break
  done
  xdotool windowactivate --sync "$w" 2>/dev/null
  origin="$X $Y"
fi
echo "window at $origin" >"$out/origin.txt"
shot 0.5 list

# The middle of SECTION's box in the settings file (or DX, DY inside it).
click() {
  set -- $(python3 - "$skindir/Orvanta.ini" "$@" <<'PY'
import sys
ini, section = sys.argv[1], sys.argv[2].lower()
keys, current = {}, None
for line in open(ini, 'rb').read().decode('utf-8', 'replace').replace('\r', '').split('\n'):
    line = line.strip()
    if line.startswith('['):
        current = line[1:-1].lower()
    elif current == section and '=' in line:
        k, _, v = line.partition('=')
        keys[k.strip().lower()] = v.strip()
n = lambda k: int(keys.get(k, '0') or 0)
x, y, w, h = n('x'), n('y'), n('w'), n('h') or 22
dx = int(sys.argv[3]) if len(sys.argv) > 3 else w // 2
dy = int(sys.argv[4]) if len(sys.argv) > 4 else h // 2
print(x + dx, y + dy)
PY
)
  set -- $origin "$1" "$2"
  xdotool mousemove $(($1 + $3)) $(($2 + $4))
  sleep 0.2
  xdotool click 1
}

if [ "$mode" = keys ]; then
  xdotool key Return; shot 1.5 idpwd
  xdotool type --delay 50 admin; xdotool key Tab; xdotool type --delay 50 secret; shot 0.5 typed
  xdotool key Return; shot 3 network
  xdotool key Return; shot 2 choice
  xdotool key Return; shot 2 wireless
  xdotool key Return; shot 2 step7
  xdotool key Return; shot 5 step8
  xdotool key Return; shot 1.5 step9
else
  click DlgListCam.ListCtrl 60 30; shot 0.6 row
  click DlgListCam.Next; shot 1.5 idpwd
  click DlgIdPwd.ADMID; xdotool type --delay 40 admin
  click DlgIdPwd.ADMPWD; xdotool type --delay 40 secret; shot 0.4 typed
  click DlgIdPwd.Next; shot 3 network
  click DlgNetWork.DHCPON; shot 0.5 dhcp
  click DlgNetWork.DHCPOFF; shot 0.5 fixed
  click DlgNetWork.Next; shot 2 choice
  click DlgWirelessSele.Next; shot 2 wireless
  click DlgWirelessNEW.Next; shot 2 step10
  click DlgWirelessFinishNEW.SHOWPWD 6 6; shot 0.6 step11
  click DlgWirelessFinishNEW.Next; shot 5 step12
  xdotool key Return; shot 1.5 step13
fi
