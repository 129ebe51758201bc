#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/error.hpp"
#include "updates/updates.hpp"

namespace tendrix::updates {

// "MAJOR.MINOR.PATCH", each a decimal number without sign; nothing else.
std::optional<std::array<unsigned long, 3>> parse_version(std::string_view text);

// Reads the service's manifest. Nothing when its version is not newer than
// `running_version`; "update.invalid" when it is not a manifest (a member
// missing or of the wrong type, a version that is no version, a package
// address that is not https).
Result<std::optional<Update>> read_manifest(std::string_view body, std::string_view running_version);

// The version a package's signature vouches for: the one "version:X.Y.Z"
// among the white-space separated words of its trusted comment. Nothing when
// the comment names none, names one that is no version, or names several.
std::optional<std::array<unsigned long, 3>> signed_version(std::string_view trusted_comment);

}  // namespace tendrix::updates
