#!/usr/bin/env bash
# Installs the peer engine the peer benchmark runs against: Godot 3 headless, from
# Debian's archive. Kept apart from scripts/setup.sh so the game's build and CI never
# need it. Safe to run again: it does nothing when the engine is there.
set -euo pipefail

if command -v godot3-server >/dev/null 2>&1; then
  echo "godot3-server is installed: $(godot3-server --version 2>/dev/null | head -n 1)"
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends godot3-server
echo "godot3-server installed: $(godot3-server --version 2>/dev/null | head -n 1)"
