#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/command.hpp"

namespace tendrix {

// The PDFs named on the command line ("Open with Tendrix" in a file manager,
// %F of the desktop entry), which the page turns into a new comparison. The
// page cannot name a path: it receives these files and nothing else, once.
inline constexpr std::size_t most_launch_files = 5;
// The size limit of a quote PDF, as the page's reader applies it.
inline constexpr std::uintmax_t largest_launch_file = 15 * 1024 * 1024;

// Keeps the files named at launch (made absolute) for `take_launch_files`.
void keep_launch_files(std::vector<std::filesystem::path> files);

// What the page receives for the files kept, and forgets them:
//   {"files": [{"name": "a.pdf", "size": 1234, "content": "<Base64>"},
//              {"name": "notes.txt", "refused": "notPdf"}, …]}
// A file is refused with "notPdf" (its name does not end in .pdf or its
// content is no PDF), "tooLarge" (over the limit), "unreadable" (missing,
// not a regular file, or unreadable) or "tooMany" (beyond the fifth).
Json take_launch_files();

// Reads one named file as above; for tests.
Json read_launch_file(const std::filesystem::path& file);

}  // namespace tendrix
