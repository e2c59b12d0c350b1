#!/usr/bin/env bash
# Fails when an include points the wrong way between the source folders: the engine includes
# nothing of the game, and a game folder includes a higher one only where a pair below allows it.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Lowest first; a folder may include its own and lower ones. Folders not listed (app, tools,
# bench, tests) sit above everything.
ranked="engine data economy game managers ui ui/elements ui/store ui/views scenes"
# Higher includes that the game's design needs, as "from>to": gates and buses call the level's
# managers, which hold buses and gates; the UI manager opens and holds the views; the booster
# buttons (managers) are UI buttons; the flying reward icons (ui/elements) find their holders in
# the views; the offer tiles (ui/store) name the view they sit in; the debug options (economy)
# jump, win and fail through the level's managers.
allowed="game>managers managers>ui/views managers>ui/elements ui/elements>ui/views ui/store>ui/views economy>managers"

git ls-files -z '*.cpp' '*.h' |
  xargs -0 grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v ranked="$ranked" -v allowed="$allowed" '
    # The folder of a path: ui/<part> for the parts of the UI, else its first element.
    function folder(path,   parts, n) {
      n = split(path, parts, "/")
      if (n == 1) return "."
      if (parts[1] == "ui" && n > 2) return "ui/" parts[2]
      return parts[1]
    }
    BEGIN {
      n = split(ranked, names, " ")
      for (i = 1; i <= n; ++i) rank[names[i]] = i
      split(allowed, pairs, " ")
      for (i in pairs) ok[pairs[i]] = 1
      split("app tools bench tests", tops, " ")
      for (i in tops) top[tops[i]] = 1
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      line = substr($0, index($0, ":") + 1)
      split(line, quoted, "\"")
      included = quoted[2]
      from = folder(file)
      to = folder(included)
      if (!(from in rank) || from == to) next
      if (from == "engine" && ((to in rank) || (to in top))) {
        printf "%s: the engine includes \"%s\", a header outside engine/\n", file, included
        bad = 1
      } else if ((to in rank) && rank[to] > rank[from] && !((from ">" to) in ok)) {
        printf "%s: %s/ includes \"%s\" of the higher %s/\n", file, from, included, to
        bad = 1
      }
    }
    END {
      if (bad) {
        print "Wrong-way includes: tools/check/layers.sh lists the order of the folders and the allowed pairs."
        exit 1
      }
    }'
