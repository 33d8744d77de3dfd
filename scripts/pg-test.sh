#!/usr/bin/env bash
# Runs the database tests and the jobs' end-to-end tests against a throw-away PostgreSQL server: initdb and pg_ctl in a temporary folder, as the
# unprivileged postgres user when run as root, listening on a socket in that folder only. The server is stopped and
# its folder removed on exit. Builds the tests first (DARVO_BUILD_DIR: the build folder).
# With a command (scripts/pg-test.sh build/bench/bench-db_lookup), runs it against the server instead of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${DARVO_BUILD_DIR:-build}"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[ -x "$bin/initdb" ] || { echo "pg-test: no PostgreSQL server programs (scripts/setup.sh installs them)" >&2; exit 1; }
[ $# -gt 0 ] || cmake --build "$build" --target darvo-tests-platform darvo-tests-remittance darvo-tests-returns \
  darvo-tests-printing darvo-tests-treasury darvo-tests-forms darvo-tests-frame >/dev/null

dir="$(mktemp -d -t darvo-pg.XXXXXX)"
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$dir"
  as_server=(runuser -u postgres --)
fi
stop() {
  "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
# Local socket only, trusted: nobody else can reach a server whose socket sits in a private folder.
"${as_server[@]}" "$bin/initdb" -D "$dir/data" -U darvo --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
"${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -w -l "$dir/server.log" \
  -o "-c listen_addresses='' -k $dir -c fsync=off -c full_page_writes=off" start >/dev/null ||
  { cat "$dir/server.log" >&2; exit 1; }
"${as_server[@]}" "$bin/createdb" -h "$dir" -U darvo darvo_test

export DARVO_TEST_POSTGRESQL="postgresql://darvo@/darvo_test?host=$dir"
export DARVO_BENCH_POSTGRESQL="$DARVO_TEST_POSTGRESQL"
export QT_QPA_PLATFORM=offscreen
if [ $# -gt 0 ]; then
  "$@"
  exit
fi
# The database tests. Left out: NVL typed by its first argument's run-time value (the server types it by the column).
"$build/tests/darvo-tests-platform" --gtest_brief=1 --gtest_filter="${DARVO_PG_TESTS:-QueryTest.*:CachedTest.*:Backend.*:Server*\
-QueryTest.ReopeningTheSameStatementGivesFreshFields}"
[ -n "${DARVO_PG_TESTS:-}" ] && exit

# The jobs end to end on the demo made on the server: remittances against the same golden files, returns,
# printing, the treasury desks, the error dialog. Left out, as they are about the embedded engine itself: its
# query plans, triggers and program functions a test plants, and its own error texts; and values the server's
# column types refuse, as Oracle's do (text in a numeric column, texts longer than their columns).
embedded_only='ItemsQuery.*:RemessaArquivo.*:Boletos.AFailedUpdate*:ErroTest.*:*.AWriteFailureIsReported*'
refused_by_types='RemessaBradesco.DocumentCheckFollowsTheSetting:RemessaHostil.*:RemessaSafra.ChecksRefuseTheBatch'
status=0
for area in remittance returns printing treasury forms frame; do
  echo "pg-test: $area on the server"
  "$build/tests/darvo-tests-$area" --gtest_brief=1 --gtest_filter="-$embedded_only:$refused_by_types" || status=1
done
exit $status
