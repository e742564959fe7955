#!/usr/bin/env bash
# Runs a command with an X display: the one given, or a private Xvfb server started for it.
# Without Xvfb the command runs without a display (its editor tests skip themselves).
set -u
if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null 2>&1; then
    exec "$@"
fi

for attempt in $(seq 0 40); do
    display=$(( 100 + ($$ + attempt * 7919) % 5000 ))
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$server" 2>/dev/null && [ -e "/tmp/.X11-unix/X$display" ]; then
        DISPLAY=":$display" "$@"
        status=$?
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        exit $status
    fi
done

echo "with-display: could not start Xvfb; running without a display" >&2
exec "$@"
