/*
 * Names the program at build time: its identifier, product name, version, build label and the file
 * name of its database.
 */
#pragma once

#include <string_view>

namespace tendrix::config {

// Fixed at build time.
inline constexpr std::string_view identifier = "com.tendrix.desktop";
inline constexpr std::string_view product_name = "Tendrix";
inline constexpr std::string_view version = "0.3.3";
inline constexpr std::string_view build_label = "20261001.1";
inline constexpr std::string_view database_file_name = "tendrix.sqlite3";

}  // namespace tendrix::config
