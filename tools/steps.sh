# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The step runner of tools/test, on its own so that its self-test (tests/tooling) runs it with
# stub steps, without building anything. Sourced by a POSIX shell script:
#
#     . tools/steps.sh
#     step "What it checks" command argument...
#     ...
#     finish
#
# Each step runs whatever the ones before it gave; `finish` names the steps that failed and exits
# with 1 if any did, with 0 only when every step passed. A step's command runs as the condition of
# an `if`, where the shell ignores `set -e`: a function given as a step must chain its commands
# with && (or return their failure itself), or a failure before its last command goes unseen.

failed_steps=""

# step <name> <command...>: runs the command, and remembers its name if it fails.
step() {
    step_name=$1
    shift
    echo "== $step_name"
    if ! "$@"; then
        failed_steps="$failed_steps
  - $step_name"
    fi
}

# finish: reports, and exits with the verdict of all the steps.
finish() {
    if [ -n "$failed_steps" ]; then
        echo "== Failed:$failed_steps"
        exit 1
    fi
    echo "== Every step passed"
    exit 0
}
