#!/usr/bin/env bash
# Installs what is missing, builds the atlas, makes the demo data and starts the atlas.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DTORVA_SANITIZE=OFF -DTORVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)"
"$root/build/bin/make-demo-atlas" "$root/build/bin"
cd "$root/build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the atlas under Xvfb (a virtual screen)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./torva-atlas "$@"
fi
exec ./torva-atlas "$@"
