#include <memory>
#include <mutex>

#include "app/command.hpp"
#include "base/try.hpp"
#include "models/model_download.hpp"
#include "models/model_list.hpp"
#include "storage/model_preference.hpp"
#include "storage/store.hpp"

namespace tendrix {
namespace {

// The one download of this program, into the data folder's models/. It is
// made at the first use, so a kept partial download from an earlier run
// shows as paused.
models::ModelDownloads& downloads(CommandContext& context) {
  static std::mutex made;
  static std::unique_ptr<models::ModelDownloads> downloads;
  std::scoped_lock lock(made);
  if (!downloads) {
    downloads = std::make_unique<models::ModelDownloads>(context.store.database_path().parent_path() / "models");
  }
  return *downloads;
}

// A finished download becomes the model in use, once.
Result<Json> status_answer(CommandContext& context) {
  auto& all = downloads(context);
  if (auto finished = all.take_finished()) {
    TRY(context.store.set_preference(std::string(storage::model_preference_key), Json(finished->string())));
  }
  return Json(models::status_json(all.status()));
}

}  // namespace

void add_model_commands(CommandTable& table) {
  // The offers of models.json, the free room where they would land, and the
  // download's state.
  table.push_back(
      {"model_offers", {}, Runs::immediate, SignIn::required, [](CommandContext& context, const Json&) -> Result<Json> {
         Json offers = Json::array();
         for (const auto& offer : models::read_model_list(context.resource_folder)) {
           offers.push_back(models::offer_json(offer));
         }
         auto& all = downloads(context);
         const auto room = models::free_bytes(all.folder().parent_path());
         return Json{{"offers", std::move(offers)},
                     {"folder", all.folder().string()},
                     {"freeBytes", room ? Json(*room) : Json(nullptr)}};
       }});
  // Only an address of the list is fetched: the page cannot name another.
  table.push_back({"download_model",
                   {{"url", ArgumentType::string}},
                   Runs::immediate,
                   SignIn::required,
                   [](CommandContext& context, const Json& arguments) -> Result<Json> {
                     const auto& url = arguments.at("url").get_ref<const std::string&>();
                     for (const auto& offer : models::read_model_list(context.resource_folder)) {
                       if (offer.url != url) continue;
                       TRY(downloads(context).start(offer));
                       return status_answer(context);
                     }
                     return failure(error_keys::input, "not an offered model");
                   }});
  table.push_back(
      {"model_download_status", {}, Runs::immediate, SignIn::required, [](CommandContext& context, const Json&) {
         return status_answer(context);
       }});
  // Stopping waits for the transfer to notice (within a second): not on the
  // window's thread.
  table.push_back({"pause_model_download",
                   {},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json&) -> Result<Json> {
                     downloads(context).pause();
                     return Json(models::status_json(downloads(context).status()));
                   }});
  table.push_back({"cancel_model_download",
                   {},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json&) -> Result<Json> {
                     downloads(context).cancel();
                     return Json(models::status_json(downloads(context).status()));
                   }});
}

}  // namespace tendrix
