#!/usr/bin/env bash
# Fails when a tracked C++ source differs from .clang-format (run clang-format -i to fix).
set -euo pipefail
cd "$(dirname "$0")/../.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
