#!/bin/sh
# No setting marked secret, nor a typed text that may equal one, reaches any output of the game: the game runs with
# --verbose, loads its rewarded video and takes every secret redeem code as typed, and neither standard output nor
# standard error may show the value of any secret setting.
# usage: secrets_stay_out.sh DRIVE
drive=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
server_code=K7QX4HIDDEN
# A code of the server's kind that this game does not know: it may be a secret of another server.
unknown_code=K3WV8OTHER
# The settings file that the game writes documents every setting; a secret one is marked so.
printf 'wait 0.1\n' | "$drive" --data-dir "$work/first" >/dev/null 2>&1
settings="$work/first/settings.txt"
grep -A1 'secret: never logged' "$settings" | sed -n 's/^# [^ ]* = \(..*\)$/\1/p' >"$work/secrets"
printf '%s\n%s\n' "$server_code" "$unknown_code" >>"$work/secrets"
[ "$(wc -l <"$work/secrets")" -ge 10 ] || { echo "FAILED: found only $(wc -l <"$work/secrets") secrets in $settings"; exit 1; }
developer_code=$(sed -n 's/^# redeem.developerCode = //p' "$settings")
score_code=$(sed -n 's/^# redeem.scoreCode = //p' "$settings")
sed -e "s/@SERVER@/$server_code/" -e "s/@UNKNOWN@/$unknown_code/" -e "s/@DEVELOPER@/$developer_code/" -e "s/@SCORE@/$score_code/" \
    "$here/secrets_stay_out.steps" >"$work/play"
timeout 120 "$drive" --seed 1 --data-dir "$work/game" "$work/play" --verbose --set "server.redeemCodes=$server_code" \
    >"$work/out" 2>&1 || { echo "FAILED: the run failed"; tail -5 "$work/out"; exit 1; }
grep -q 'onAdLoad' "$work/out" || { echo "FAILED: no rewarded video was loaded"; exit 1; }
if grep -F -f "$work/secrets" "$work/out" >"$work/shown"; then
    echo "FAILED: secret values in the output:"
    head -5 "$work/shown"
    exit 1
fi
echo "no secret shown in $(wc -l <"$work/out") lines"
