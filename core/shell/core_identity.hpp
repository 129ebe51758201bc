#pragma once

#include <string>

#include "base/config.hpp"
#include "shell/handover.hpp"

namespace tendrix::shell {

// What the program and its core library must share: the product version and
// the hand-over's layout.
inline const std::string& core_identity() {
  static const std::string identity = std::string(config::version) + "+" + std::string(config::build_label) +
                                      "/handover-" + std::to_string(handover_version);
  return identity;
}

}  // namespace tendrix::shell
