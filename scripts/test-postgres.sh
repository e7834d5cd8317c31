# Sourced by test.sh: a throwaway PostgreSQL cluster on loopback for the store
# tests. The server refuses to run as root, so it runs as the postgres user.
# When no server can be started the PostgreSQL tests skip, saying why.

start_test_postgres() {
  local bindir
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "PostgreSQL server binaries not found; PostgreSQL tests will skip" >&2
    return 0
  fi
  PG_TEST_DIR=$(mktemp -d /tmp/zentarile-pg.XXXXXX)
  # The first free port from 55432 on, so that two test runs can coexist.
  PG_TEST_PORT=${PG_TEST_PORT:-}
  if [ -z "$PG_TEST_PORT" ]; then
    for PG_TEST_PORT in $(seq 55432 55531); do
      (echo >"/dev/tcp/127.0.0.1/$PG_TEST_PORT") 2>/dev/null || break
    done
  fi
  local run=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$PG_TEST_DIR"
    run=(runuser -u postgres --)
  fi
  "${run[@]}" "$bindir/initdb" -D "$PG_TEST_DIR/data" -U zentarile --auth=trust >/dev/null
  "${run[@]}" "$bindir/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/log" -w \
    -o "-c listen_addresses=127.0.0.1 -p $PG_TEST_PORT -k $PG_TEST_DIR" start >/dev/null
  "${run[@]}" "$bindir/createdb" -h 127.0.0.1 -p "$PG_TEST_PORT" -U zentarile zentarile_test
  export ZENTARILE_TEST_PG_URL="postgresql://zentarile@127.0.0.1:$PG_TEST_PORT/zentarile_test"
  PG_TEST_BINDIR=$bindir
  PG_TEST_RUN=("${run[@]}")
}

stop_test_postgres() {
  if [ -n "${PG_TEST_DIR:-}" ]; then
    "${PG_TEST_RUN[@]}" "$PG_TEST_BINDIR/pg_ctl" -D "$PG_TEST_DIR/data" -m fast stop >/dev/null 2>&1 || true
    rm -rf "$PG_TEST_DIR"
  fi
}
