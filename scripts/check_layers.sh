#!/usr/bin/env bash
# The written order of the folders (ARCHITECTURE.md, "Layers"), checked on every
# include "folder/..." of the sources. Fails, naming each crossing, on:
#   up        an include of a folder of a higher rank;
#   sideways  an include between two folders of one rank that no pair below allows;
#   fixture   product code including a test's file (a tests/ folder).
# A file under a tests/ folder ranks as the folder it tests; a feature's test may
# include every feature, as it puts the windows its window opens into its table.
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

# rank  folders, lowest first
ranks='
0 platform
1 context
2 dictionary
3 windows
4 measures
5 office
6 tests
7 database registry planning execution calculator reports exchange
8 app bench
'
features=7

# The includes between features the order allows: includer prefix, included prefix, why.
pairs='
registry/marking   planning/schemes   the marking picks its measure in the scheme list
execution/journals registry/register  the journals list holdings, farms and passports as the register does: its place, looks and passport card
calculator         registry/forms     the calculator lists holdings and farms with the register'"'"'s lists
calculator         execution          the calculator runs the journals'"'"' plan-execution analyses on its count records
'

find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
  sed 's|^\./||' | sort | xargs -r grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v ranks="$ranks" -v pairs="$pairs" -v features="$features" '
    BEGIN {
      n = split(ranks, lines, "\n")
      for (i = 1; i <= n; i++) {
        m = split(lines[i], f, " ")
        for (j = 2; j <= m; j++) rank[f[j]] = f[1]
      }
      n = split(pairs, lines, "\n")
      for (i = 1; i <= n; i++)
        if (split(lines[i], f, " ") >= 2) { pairFrom[++npairs] = f[1]; pairTo[npairs] = f[2] }
    }
    function top(path) { return substr(path, 1, index(path "/", "/") - 1) }
    function isTest(path) { return path ~ /^tests\// || path ~ /\/tests\// }
    function under(path, prefix) { return path == prefix || index(path, prefix "/") == 1 }
    function allowed(from, to,    i) {
      for (i = 1; i <= npairs; i++) if (under(from, pairFrom[i]) && under(to, pairTo[i])) return 1
      return 0
    }
    function crossing(rule, why) { print "  " rule ": " where ": \"" to "\" (" why ")"; ++count }
    {
      colon = index($0, ":"); file = substr($0, 1, colon - 1)
      rest = substr($0, colon + 1); line = substr(rest, 1, index(rest, ":") - 1)
      to = $0; sub(/^[^"]*"/, "", to); sub(/".*$/, "", to)
      where = file ":" line
      a = top(file); b = top(to)
      if (!(a in rank)) { crossing("unranked", a "/ has no rank in the written order"); next }
      if (!(b in rank)) { crossing("unranked", b "/ has no rank in the written order"); next }
      if (isTest(to) && !isTest(file) && a != "bench") crossing("fixture", "product code includes a test'"'"'s file")
      else if (rank[b] + 0 > rank[a] + 0) crossing("up", a " ranks " rank[a] ", " b " " rank[b])
      else if (rank[b] == rank[a] && a != b && !allowed(file, to) && !(rank[a] == features && isTest(file)))
        crossing("sideways", "no pair of the written order allows " a " to include " b)
    }
    END {
      if (count) { print count " includes against the written order"; exit 1 }
      print "layers hold"
    }'
