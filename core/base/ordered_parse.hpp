#pragma once

#include <cstddef>
#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// JSON text parsed into a value that keeps the order of object members, in
// time linear in the text. The library's own order-keeping parse looks every
// new member up among the members before it, so an object of 100,000 members
// took seconds; here each object keeps an index of its names while it is read.
namespace tendrix::ordered_parse {

using Json = nlohmann::ordered_json;

// The most a call may carry: no document of this program comes near either.
inline constexpr std::size_t largest_call_bytes = 8 * 1024 * 1024;
inline constexpr std::size_t most_call_members = 100'000;

enum class Refusal {
  malformed,  // not JSON text
  too_large,  // more members than allowed
};

namespace detail {

class Builder : public nlohmann::json_sax<Json> {
 public:
  Builder(Json& root, std::size_t most_members) : root_(root), most_members_(most_members) {}

  bool too_many_members() const { return too_many_members_; }

  bool null() override { return place(Json(nullptr)); }
  bool boolean(bool value) override { return place(Json(value)); }
  bool number_integer(number_integer_t value) override { return place(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return place(Json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return place(Json(value)); }
  bool string(string_t& value) override { return place(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override {
    if (!place(Json::object())) return false;
    names_.emplace_back();
    return true;
  }

  bool key(string_t& name) override {
    if (++members_ > most_members_) {
      too_many_members_ = true;
      return false;
    }
    auto& members = static_cast<Json::object_t::Container&>(open_.back()->get_ref<Json::object_t&>());
    auto& names = names_.back();
    // A repeated name keeps its first place and takes the later value, as the
    // library's own parse does.
    if (auto seen = names.find(name); seen != names.end()) {
      member_ = &members[seen->second].second;
      *member_ = nullptr;
      return true;
    }
    names.emplace(name, members.size());
    members.emplace_back(std::move(name), nullptr);
    member_ = &members.back().second;
    return true;
  }

  bool end_object() override {
    names_.pop_back();
    open_.pop_back();
    return true;
  }

  bool start_array(std::size_t) override { return place(Json::array()); }

  bool end_array() override {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Puts a value where the text has it; an array or object stays open until its end.
  bool place(Json value) {
    const bool container = value.is_structured();
    Json* where = nullptr;
    if (open_.empty()) {
      root_ = std::move(value);
      where = &root_;
    } else if (open_.back()->is_array()) {
      auto& items = open_.back()->get_ref<Json::array_t&>();
      items.push_back(std::move(value));
      where = &items.back();
    } else {
      *member_ = std::move(value);
      where = member_;
    }
    if (container) open_.push_back(where);
    return true;
  }

  Json& root_;
  std::size_t most_members_;
  std::size_t members_ = 0;
  bool too_many_members_ = false;
  // The arrays and objects being read, innermost last. A value is only ever
  // added to the innermost, so the places of the outer ones do not move.
  std::vector<Json*> open_;
  // For each open object, the place of each member name read so far.
  std::vector<std::unordered_map<std::string, std::size_t>> names_;
  Json* member_ = nullptr;
};

}  // namespace detail

// True when the JSON text holds more than `limit` object members, counted by
// their colons outside strings without parsing: a call refused this way costs
// one pass over its bytes.
constexpr bool more_members_than(std::string_view text, std::size_t limit) {
  std::size_t members = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == ':' && ++members > limit) {
      return true;
    }
  }
  return false;
}

// The value of `text`, or why it is refused. Counting members stops the parse
// at the first one over `most_members`.
inline std::expected<Json, Refusal> parse(std::string_view text, std::size_t most_members = most_call_members) {
  Json value;
  detail::Builder builder(value, most_members);
  bool parsed = false;
  try {
    parsed = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
  } catch (const nlohmann::json::exception&) {
    parsed = false;
  }
  if (builder.too_many_members()) return std::unexpected(Refusal::too_large);
  if (!parsed) return std::unexpected(Refusal::malformed);
  return value;
}

}  // namespace tendrix::ordered_parse
