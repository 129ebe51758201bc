#pragma once

#include <expected>
#include <string>
#include <utility>

#include "base/error_keys.hpp"

namespace tendrix {

// A failure as the interface sees it: a message key of the catalogue, one of
// `error_keys` (or, for the one text length refusal, an English sentence).
struct Error {
  std::string key;
  // What went wrong underneath, for the diagnostic log only: the SQLite code
  // and message, the system error, the HTTP status. It never reaches the
  // page and never holds a password, key, document text or quote value.
  std::string detail = {};
  // Two failures are the same when the page sees the same.
  bool operator==(const Error& other) const { return key == other.key; }
};

template <class T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> failure(std::string key, std::string detail = {}) {
  return std::unexpected(Error{std::move(key), std::move(detail)});
}

}  // namespace tendrix
