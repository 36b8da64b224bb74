# Shell functions for the scripts that start processes which can outlive
# their parents (test programs, X servers, clients that detach with setsid).
# Sourced, not run:
#
#   . "$top/scripts/lib/process-tree.sh"
#   become_subreaper "$0" "$@"   first thing: runs the script as a subreaper
#   stop_descendants              in the exit trap: ends every process below
#
# As a child subreaper the script is handed every orphan below it instead of
# init, so a detached client or a test's helper stays in its tree and can be
# found, by pid, and ended before the files it uses are removed.

# Runs the script again, the same process, as a child subreaper; returns
# when it is one already.
become_subreaper() {
  [ "${LARKSPAN_SUBREAPER:-}" = "$$" ] && return 0
  export LARKSPAN_SUBREAPER=$$
  exec python3 -c 'import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("cannot become a child subreaper: " + os.strerror(ctypes.get_errno()))
os.execv("/bin/bash", ["bash"] + sys.argv[1:])' "$@"
}

# Sets descendant_pids to the processes below this shell that have not
# ended (zombies are left out: they wait to be reaped, not to be stopped).
descendant_pids=()
find_descendants() {
  local -A parent_of=()
  local -a alive=()
  local stat line pid state up
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$stat" || continue
    pid=${line%% *}
    line=${line##*) } # the command name in parentheses may hold spaces
    state=${line%% *}
    line=${line#* }
    parent_of[$pid]=${line%% *}
    [ "$state" = Z ] || alive+=("$pid")
  done
  descendant_pids=()
  for pid in "${alive[@]}"; do
    up=${parent_of[$pid]:-0}
    while [ "$up" != 0 ] && [ "$up" != $$ ]; do up=${parent_of[$up]:-0}; done
    if [ "$up" = $$ ]; then descendant_pids+=("$pid"); fi
  done
}

# Ends every process below this shell, by pid: SIGTERM, then SIGKILL to
# whatever still runs after limit seconds (default 5). Orphans of the ended
# ones come back to this shell, so each round looks again; the shell reaps
# them. Returns once none is left; fails with a message when some still run
# five seconds after SIGKILL (a process stuck in the kernel).
stop_descendants() {
  local limit=${1:-5}
  local kill_at=$((SECONDS + limit)) signal=TERM
  while find_descendants && [ ${#descendant_pids[@]} -gt 0 ]; do
    if [ $SECONDS -ge $((kill_at + 5)) ]; then
      echo "$(basename "$0"): still running after SIGKILL: ${descendant_pids[*]}" >&2
      return 1
    fi
    [ $SECONDS -lt $kill_at ] || signal=KILL
    kill -"$signal" "${descendant_pids[@]}" 2>/dev/null || true
    sleep 0.1
  done
}
