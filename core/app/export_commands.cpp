#include <sodium.h>

#include <cctype>
#include <string>
#include <string_view>

#include "app/command.hpp"
#include "app/export_desk.hpp"
#include "base/text.hpp"
#include "base/try.hpp"
#include "platform/atomic_file.hpp"
#include "storage/store.hpp"

namespace tendrix {

namespace {

ExportDesk* desk = nullptr;

// One export or print at a time: the dialogs run the main loop, so another
// call could arrive while one is open.
bool exporting = false;

// Files the page builds are small; anything near this is not a table.
constexpr std::size_t largest_content = 32 * 1024 * 1024;

std::optional<ExportFormat> format_of(std::string_view name) {
  if (name == "pdf") return ExportFormat::pdf;
  if (name == "csv") return ExportFormat::csv;
  if (name == "xlsx") return ExportFormat::xlsx;
  return std::nullopt;
}

std::string_view extension_of(ExportFormat format) {
  switch (format) {
    case ExportFormat::pdf:
      return ".pdf";
    case ExportFormat::csv:
      return ".csv";
    case ExportFormat::xlsx:
      return ".xlsx";
  }
  return "";
}

bool ends_with_ignoring_case(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  text.remove_prefix(text.size() - ending.size());
  for (std::size_t index = 0; index < ending.size(); ++index) {
    if (std::tolower(static_cast<unsigned char>(text[index])) != ending[index]) return false;
  }
  return true;
}

bool valid_utf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    if (length == 0 || (length == 2 && lead < 0xc2) || (length == 4 && lead > 0xf4) || index + length > text.size()) {
      return false;
    }
    for (std::size_t next = 1; next < length; ++next) {
      if ((static_cast<unsigned char>(text[index + next]) & 0xc0) != 0x80) return false;
    }
    index += length;
  }
  return true;
}

// Characters that change how a name reads without being seen: control
// characters (C0, DEL, C1 with its next-line U+0085), the line and paragraph
// separators, and the marks and overrides of bidirectional text, with which
// "invoice\u202Efdp.csv" shows as "invoicevsc.pdf".
bool hidden_character(char32_t code) {
  return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029 || code == 0x061c ||
         code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

// The suggested name becomes a file name inside a folder, so it must stay
// one: no separator, no way up, no hidden character, and the format's own
// extension after something to name it by. Its length is checked again
// against the folder it goes to.
bool acceptable_name(std::string_view name, ExportFormat format) {
  std::string_view extension = extension_of(format);
  if (name.size() <= extension.size() || name.size() > 255 || !valid_utf8(name)) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos || name.front() == '.') return false;
  for (std::size_t index = 0; index < name.size();) {
    const auto [code, length] = text::decode_at(name, index);
    if (hidden_character(code)) return false;
    index += length;
  }
  return ends_with_ignoring_case(name, extension);
}

Result<std::string> decoded_content(const Json& arguments, ExportFormat format) {
  auto found = arguments.find("content");
  if (found == arguments.end() || !found->is_string()) return failure(error_keys::input);
  const std::string& text = found->get_ref<const std::string&>();
  if (text.empty() || text.size() > largest_content / 3 * 4 + 4) return failure(error_keys::input);
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      length == 0) {
    return failure(error_keys::input);
  }
  bytes.resize(length);
  // A cheap check that the page sent what it says: a workbook is a zip
  // archive, a table text is UTF-8.
  if (format == ExportFormat::xlsx && !bytes.starts_with("PK\x03\x04")) return failure(error_keys::input);
  if (format == ExportFormat::csv && !valid_utf8(bytes)) return failure(error_keys::input);
  return bytes;
}

Result<Json> save_export(const Json& arguments) {
  auto format = format_of(arguments.at("format").get_ref<const std::string&>());
  if (!format) return failure(error_keys::input);
  const std::string& name = arguments.at("name").get_ref<const std::string&>();
  if (!acceptable_name(name, *format)) return failure(error_keys::input);

  std::string content;
  if (*format == ExportFormat::pdf) {
    // The page is printed; there is nothing to send.
    if (auto found = arguments.find("content"); found != arguments.end() && !found->is_null()) {
      return failure(error_keys::input);
    }
  } else {
    auto decoded = TRY(decoded_content(arguments, *format));
    content = std::move(decoded);
  }

  if (!desk) return failure(error_keys::storage);
  std::filesystem::path target;
  if (auto folder = desk->automatic_folder()) {
    target = *folder / name;
  } else {
    auto chosen = desk->choose_path(*format, name);
    if (!chosen) return Json(nullptr);
    target = *chosen;
  }
  // The name the file really gets, in the folder it really goes to.
  if (target.filename().native().size() > platform::longest_file_name(target.parent_path()))
    return failure(error_keys::input);

  TRY(*format == ExportFormat::pdf
          ? platform::replace_file(
                target, [](const std::filesystem::path& temporary) { return desk->print_to_file(temporary); })
          : platform::replace_file_with_bytes(target, content));
  return Json(target.string());
}

template <class Work>
Result<Json> one_at_a_time(Work work) {
  if (exporting) return failure(error_keys::input);
  struct Busy {
    Busy() { exporting = true; }
    ~Busy() { exporting = false; }
  } busy;
  return work();
}

}  // namespace

void set_export_desk(ExportDesk* chosen) { desk = chosen; }

// The page builds the files (it owns the table and its texts); the core asks
// the desktop where they go and writes them.
void add_export_commands(CommandTable& table) {
  table.push_back({"save_export",
                   {{"format", ArgumentType::string}, {"name", ArgumentType::string}},
                   Runs::immediate,
                   SignIn::required,
                   [](CommandContext&, const Json& arguments) -> Result<Json> {
                     return one_at_a_time([&] { return save_export(arguments); });
                   }});
  table.push_back(
      {"print_page", {}, Runs::immediate, SignIn::required, [](CommandContext&, const Json&) -> Result<Json> {
         return one_at_a_time([]() -> Result<Json> {
           if (!desk) return failure(error_keys::storage);
           TRY(desk->print_with_dialog());
           return Json(nullptr);
         });
       }});
}

}  // namespace tendrix
