#pragma once

#include <expected>
#include <string>
#include <utility>

namespace tendrix {

// A failure as the interface sees it: a message key of the catalogue
// ("error.storage") or, in the few places that say so, an English sentence.
struct Error {
  std::string key;
  bool operator==(const Error&) const = default;
};

template <class T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> failure(std::string key) {
  return std::unexpected(Error{std::move(key)});
}

}  // namespace tendrix
