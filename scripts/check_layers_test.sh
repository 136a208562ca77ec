#!/usr/bin/env bash
# The layer check passes a clean tree and names each crossing planted in it by its rule.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
expect() {  # expect pass|RULE FILE LINE
  rm -rf "$tree"/*
  mkdir -p "$tree/platform/core" "$tree/app/frame" "$tree/registry/tests"
  echo '#include "platform/core/text.h"' > "$tree/platform/core/a.h"
  echo '#include "context/globals.h"' > "$tree/registry/ok.cpp"
  echo '#include "tests/window_test.h"' > "$tree/registry/tests/ok_test.cpp"
  echo '#include "app/script/session.h"' > "$tree/app/frame/ok.cpp"
  [ -n "$2" ] && { mkdir -p "$tree/$(dirname "$2")"; echo "$3" > "$tree/$2"; }
  out=$("$check" "$tree")
  status=$?
  if [ "$1" = pass ]; then
    [ $status -eq 0 ] || { echo "expected a pass with $2: $3, got:"; echo "$out"; exit 1; }
  else
    [ $status -eq 1 ] && grep -q "^  $1: $2:1: " <<<"$out" ||
      { echo "expected '$1' at $2 for $3, got:"; echo "$out"; exit 1; }
  fi
}
expect pass "" ""
# up: a folder includes none of a higher rank, platform/ nothing outside it, nothing app/.
expect up platform/ui/b.h '  #  include "dictionary/names.h"'
expect up context/c.cpp '#include "dictionary/names.h"'
expect up office/d.cpp '#include "registry/register/register_window.h"'
expect up registry/e.cpp '#include "app/frame/main_frame.h"'
expect up tests/f.h '#include "app/script/session.h"'
# A test ranks as the folder it tests.
expect up dictionary/tests/g.cpp '#include "database/database_windows.h"'
# sideways: features include each other only by a written pair, and only as it is written.
expect sideways registry/h.cpp '#include "execution/journals/journals.h"'
expect sideways registry/register/i.cpp '#include "planning/schemes/measure_picker.h"'
expect sideways app/j.cpp '#include "bench/fixture.h"'
expect pass registry/marking/k.cpp '#include "planning/schemes/measure_picker.h"'
expect pass calculator/l.cpp '#include "execution/plan_analysis.h"'
expect pass registry/tests/m.cpp '#include "reports/report_windows.h"'
# fixture: product code includes no test's file; the benchmark may.
expect fixture registry/n.cpp '#include "registry/tests/register_fixture.h"'
expect fixture app/o.cpp '#include "tests/window_test.h"'
expect pass bench/p.cpp '#include "office/tests/office_fixture.h"'
# unranked: every folder has its place in the order.
expect unranked docs/q.cpp '#include "platform/core/text.h"'
expect pass platform/qt/r.cpp '#include <QWidget>'
expect pass app/script/s.cpp '#include "app/program_windows.h"'
echo "layer check holds"
