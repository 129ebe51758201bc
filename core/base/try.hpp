#pragma once

#include <expected>
#include <utility>

// TRY(expression): the value of an expected, or return its error from the
// calling function at once. A GNU statement expression (g++ and clang).
#define TRY(expression)                                                                   \
  ({                                                                                      \
    auto&& try_outcome_ = (expression);                                                   \
    if (!try_outcome_) {                                                                  \
      return std::unexpected(std::forward<decltype(try_outcome_)>(try_outcome_).error()); \
    }                                                                                     \
    *std::forward<decltype(try_outcome_)>(try_outcome_);                                  \
  })
