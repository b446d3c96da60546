#pragma once

#include <cstdio>
#include <cstdlib>

// A fuzz target's assertion: a broken rule prints what broke and aborts, which libFuzzer reports as
// a crash and keeps the input that caused it. Unlike assert(), it stays on in every build type.
#define FUZZ_CHECK(condition, ...)                                                   \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: broken: %s\n  ", __FILE__, __LINE__, #condition); \
      std::fprintf(stderr, __VA_ARGS__);                                             \
      std::fprintf(stderr, "\n");                                                    \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
