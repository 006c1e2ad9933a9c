// SPDX-License-Identifier: MIT
// Compiles nothing of its own: the target it belongs to builds the window tests' precompiled
// headers (tests/support/CMakeLists.txt).
