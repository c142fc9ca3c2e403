#!/usr/bin/env bash
# Plays every story and boss level at both difficulties: the autopilot must win each, and a player who does nothing none.
# usage: campaign.sh DRIVE [PATTERN]   PATTERN picks levels by their names, such as "2-3 heroic" or "^1-"
# PACE=person plays at a person's pace instead, PACE=slow at a new player's, who stops to look about, and PACE=hand at
# a new player's hand, that plays a second or two blind between looks (the rows tell what a player by hand may expect;
# losses are not failures of the game then, but the rows still say FAILED)
set -uo pipefail

export DRIVE=$1
LIMIT_SECONDS=600

# play STAGE SUB DIFFICULTY on|off: prints the outcome, the game time, and the lowest and full hit points.
play() {
  local level="$1 $2 ${3/normal/}"
  "$DRIVE" --seed "${SEED:-1}" 2>"$ERRORS" <<END | cut -d' ' -f2- | paste -sd' '
gear par $level
level $level
autopilot $4
settle $LIMIT_SECONDS
print outcome time lowest maxhp
END
  return "${PIPESTATUS[0]}"
}

row() {
  local stage=${1%-*} sub=${1#*-} played idle outcome time lowest full verdict=ok
  ERRORS=$(mktemp)
  played=$(play "$stage" "$sub" "$2" "${PACE:-on}") || verdict="FAILED: $(head -n 1 "$ERRORS")"
  idle=$(play "$stage" "$sub" "$2" off) || verdict="FAILED: $(head -n 1 "$ERRORS")"
  rm -f "$ERRORS"
  read -r outcome time lowest full <<<"$played"
  [[ $verdict != ok || ($outcome == won && $idle != won*) ]] || verdict=FAILED
  printf '%s %-7s %-5s %4.0f s  lowest hp %5s of %-6s idle: %-5s %s\n' \
    "$1" "$2" "$outcome" "${time:-0}" "$lowest" "$full" "${idle%% *}" "$verdict"
}
export LIMIT_SECONDS PACE
export -f play row

rows=$(printf '%s\n' {1..5}-{1..6}\ {normal,heroic} | grep -E "${2:-.}" | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'row "$@"' row | sort -k2,2r -k1,1)
echo "$rows"
failed=$(grep -c FAILED <<<"$rows")
echo "$(($(wc -l <<<"$rows") - failed)) passed, $failed failed"
((failed == 0))
