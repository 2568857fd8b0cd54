#!/usr/bin/env bash
# Installs what is needed, builds Inkvara and starts it. Without a display it starts the program
# on a virtual X server and says how to look at it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -n "${DISPLAY:-}" ]; then
  exec build/inkvara
fi
echo "No DISPLAY: starting Inkvara on a virtual screen (xvfb-run). On a desktop, run build/inkvara."
exec xvfb-run -a -s "-screen 0 1920x1080x24" build/inkvara
