#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tendrix::pilot {

// The pilot service's base address from "cloud-config.json" in the resource
// folder, read anew on every call. Empty when the service is not configured:
// the file is missing or not a JSON object, "endpoint" is not a text, or the
// address is not a plain https address. A resource folder that is not an
// absolute path (the program's folder was not found) is not configured.
std::optional<std::string> read_endpoint(const std::filesystem::path& resource_folder);

// The rules applied to the text of "endpoint": trailing slashes removed, then
// an absolute https URL without user name, password, query or fragment.
std::optional<std::string> usable_endpoint(std::string text);

}  // namespace tendrix::pilot
