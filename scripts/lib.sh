# Shared by scripts/run and scripts/test. Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${PB_BUILD_DIR:-$ROOT/build}"
# What build_project configures the build folder with; a script may add to it first.
CONFIGURE_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages of scripts/packages.txt that are missing.
install_packages() {
  local missing=()
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$ROOT/scripts/packages.txt"
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build_project [TARGET...]: builds the given targets, or every target (tests and benchmarks too).
build_project() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "${CONFIGURE_ARGS[@]}" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$BUILD_DIR" --parallel "${PB_JOBS:-$(nproc)}" --target "$@"
  else
    cmake --build "$BUILD_DIR" --parallel "${PB_JOBS:-$(nproc)}"
  fi
}

# The newest PostgreSQL server installed (known only once the packages are in).
pg_bin() {
  ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true
}

# Runs a command as the user that owns the PostgreSQL data folder (postgres refuses root), from
# a folder that user can enter.
pg_user_run() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

free_port() {
  python3 - <<'PY' 2>/dev/null || echo 55432
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

# pg_init DATA_DIR SOCKET_DIR USER PASSWORD: a new cluster with password login on loopback.
pg_init() {
  local data="$1" sockets="$2" user="$3" password="$4"
  mkdir -p "$data" "$sockets"
  local pwfile
  pwfile="$(mktemp)"
  printf '%s\n' "$password" > "$pwfile"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$data" "$sockets" "$pwfile"; fi
  chmod 700 "$data"
  pg_user_run "$(pg_bin)/initdb" -D "$data" -U "$user" --pwfile="$pwfile" \
    --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
  rm -f "$pwfile"
}

# pg_start DATA_DIR SOCKET_DIR PORT LOG
pg_start() {
  local data="$1" sockets="$2" port="$3" log="$4"
  if [ "$(id -u)" -eq 0 ]; then touch "$log"; chown postgres: "$log"; fi
  pg_user_run "$(pg_bin)/pg_ctl" -D "$data" -l "$log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $sockets -c fsync=off" start >/dev/null
}

pg_stop() {
  local data="$1"
  pg_user_run "$(pg_bin)/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
}
