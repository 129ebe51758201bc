// Which server and which model the engine uses: the server beside the
// program, else the user's own on PATH; the chosen model, else the installed
// one; and a new server when the choice changes.
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/engine_status.hpp"
#include "engine/extraction.hpp"
#include "engine/server_files.hpp"
#include "stand_in_server.hpp"

namespace tendrix::engine {
namespace {

using namespace testing;

// Exposes folder and search_folder publicly, because the case lambdas below get a ServerChoice&
// rather than running as members.
class ServerChoice : public StandInServer {
 public:
  // The table of cases below arranges files through these.
  using StandInServer::folder;
  using StandInServer::search_folder;

  std::filesystem::path beside() const { return folder / "runtime" / "llama-server"; }
  // The parent of resources is the test's scratch root, which also holds the record file and the
  // search-path folder.
  std::filesystem::path scratch() const { return folder.parent_path(); }

  // A folder holding an executable copy of the stand-in as "llama-server".
  std::filesystem::path installed_elsewhere(const std::string& name) const {
    // Each name can be used only once per test: copy_file with default options throws if the
    // target already exists.
    const auto bin = scratch() / name;
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(MODEL_SERVER_DOUBLE, bin / "llama-server");
    return bin;
  }

  std::filesystem::path model_file(const std::string& name) const {
    // The file holds exactly 16 bytes ("GGUF" is 4, plus a space, "model" and a space make 11, and
    // "bytes" makes 16), which the status test expects as its size.
    const auto file = scratch() / "models" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "GGUF model bytes";
    return file;
  }
};

struct LocateCase {
  const char* name;
  // Arranges the files and returns PATH; the expected server as a path
  // relative to the scratch folder, empty for none.
  std::function<std::string(ServerChoice&)> arrange;
  std::string expected;
  // Whether the server found counts as the user's own on PATH rather than the one beside the
  // program.
  bool on_search_path;
};

void PrintTo(const LocateCase& c, std::ostream* out) { *out << c.name; }

class LocateServer : public ServerChoice, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateServer, FindsTheServerWhereItMayBe) {
  const std::string search_path = GetParam().arrange(*this);
  // No chosen model is passed; only the server part of the result is checked.
  const ServerFiles files = locate_server_files(folder, std::nullopt, search_path);
  if (GetParam().expected.empty()) {
    // The streamed message is built only when the expectation fails, that is when a server was
    // found, so the dereference is reached only then.
    EXPECT_FALSE(files.server) << files.server->executable;
  } else {
    ASSERT_TRUE(files.server);
    EXPECT_EQ(files.server->executable, scratch() / GetParam().expected);
    EXPECT_EQ(files.server->on_search_path, GetParam().on_search_path);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocateServer,
    ::testing::Values(
        LocateCase{"beside_the_program_first", [](ServerChoice& t) { return t.installed_elsewhere("bin").string(); },
                   "resources/runtime/llama-server", false},
        LocateCase{"first_executable_on_the_search_path",
                   [](ServerChoice& t) {
                     std::filesystem::remove(t.beside());
                     // /nowhere does not exist and is passed over; of "one" and "two", the earlier
                     // entry wins.
                     return "/nowhere:" + t.installed_elsewhere("one").string() + ":" +
                            t.installed_elsewhere("two").string();
                   },
                   "one/llama-server", true},
        LocateCase{"link_on_the_search_path",
                   [](ServerChoice& t) {
                     std::filesystem::remove(t.beside());
                     const auto real = t.installed_elsewhere("real");
                     std::filesystem::create_directories(t.scratch() / "links");
                     // The link is reported by its own path on PATH, not by its target.
                     std::filesystem::create_symlink(real / "llama-server", t.scratch() / "links" / "llama-server");
                     return (t.scratch() / "links").string();
                   },
                   "links/llama-server", true},
        LocateCase{"skips_not_executable_folders_and_relative_entries",
                   [](ServerChoice& t) {
                     std::filesystem::remove_all(t.folder / "runtime");
                     const auto plain = t.installed_elsewhere("plain");
                     // Setting owner_read alone clears every execute bit, so this copy must be
                     // skipped.
                     std::filesystem::permissions(plain / "llama-server", std::filesystem::perms::owner_read);
                     std::filesystem::create_directories(t.scratch() / "dir" / "llama-server");
                     // relative() works against the current directory, giving an entry that has to
                     // be ignored even though it points to a real copy.
                     const auto relative = std::filesystem::relative(t.installed_elsewhere("relative"));
                     // The leading "::" adds two empty entries, which are skipped like relative
                     // ones.
                     return "::" + relative.string() + ":" + plain.string() + ":" + (t.scratch() / "dir").string() +
                            ":" + t.installed_elsewhere("last").string();
                   },
                   "last/llama-server", true},
        LocateCase{"nothing_anywhere",
                   [](ServerChoice& t) {
                     std::filesystem::remove(t.beside());
                     return std::string();
                   },
                   "", false},
        // The rules for an installed server hold: a link beside the program
        // is refused, not replaced by the user's own.
        LocateCase{"link_beside_the_program_is_not_passed_over",
                   [](ServerChoice& t) {
                     const auto bin = t.installed_elsewhere("bin");
                     std::filesystem::remove(t.beside());
                     // A link beside the program makes the result empty, although PATH holds a
                     // usable server.
                     std::filesystem::create_symlink(bin / "llama-server", t.beside());
                     return bin.string();
                   },
                   "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerChoice, ServerOnThePathStartsWithTheExactCommandLineInItsOwnFolder) {
  std::filesystem::remove(beside());
  const auto real = installed_elsewhere("opt");
  // search_folder is the whole PATH set in SetUp, so this link is the only server the engine can
  // find.
  std::filesystem::create_symlink(real / "llama-server", search_folder / "llama-server");

  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_TRUE(fields) << fields.error().key;
  const auto starts = events("start");
  ASSERT_EQ(starts.size(), 1u);
  const std::string port = std::to_string(starts[0]["port"].get<int>());
  const std::string key = starts[0]["api_key"];
  EXPECT_EQ(starts[0]["arguments"],
            nlohmann::json({"--host", "127.0.0.1", "--port", port, "--api-key", key, "--no-webui", "--ctx-size", "8192",
                            "--parallel", "1", "--gpu-layers", "0", "--model", (folder / "workspace.gguf").string()}));
  // The working directory is the folder of the link's target, "opt", not the search folder that
  // holds the link.
  EXPECT_EQ(starts[0]["working_directory"], real.string());
}

TEST_F(ServerChoice, ChosenModelIsLoadedAndAChangeStartsANewServer) {
  const auto chosen = model_file("chosen.gguf");
  const auto linked = scratch() / "models" / "linked.gguf";
  std::filesystem::create_symlink(chosen, linked);
  Engine engine(quick);
  // The model path is the last argument, because --model and its value close the command line.
  const auto model_of_last_start = [&] { return events("start").back()["arguments"].back().get<std::string>(); };

  ASSERT_TRUE(extract(engine, folder, sample_quote(), chosen));
  EXPECT_EQ(model_of_last_start(), chosen.string());
  const int first = events("start").back()["pid"];

  // The same choice reuses the server.
  ASSERT_TRUE(extract(engine, folder, sample_quote(), chosen));
  EXPECT_EQ(events("start").size(), 1u);

  // Another choice (a link counts as its own path) replaces it.
  ASSERT_TRUE(extract(engine, folder, sample_quote(), linked));
  ASSERT_EQ(events("start").size(), 2u);
  EXPECT_EQ(model_of_last_start(), linked.string());
  // Replacing the server also ends the one that was started for the earlier model.
  EXPECT_TRUE(ends_within(first, 5s));

  // Back to the model beside the program.
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  ASSERT_EQ(events("start").size(), 3u);
  // Dropping the choice counts as a change too, and brings the installed workspace.gguf back.
  EXPECT_EQ(model_of_last_start(), (folder / "workspace.gguf").string());
  EXPECT_TRUE(events("refused").empty());
}

TEST_F(ServerChoice, ChosenModelThatDisappearedIsToldAsSuchEvenWithTheInstalledOneThere) {
  const auto chosen = model_file("gone.gguf");
  std::filesystem::remove(chosen);
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote(), chosen);
  ASSERT_FALSE(fields);
  // A chosen model that has disappeared is reported by itself, rather than the installed model
  // being used in its place.
  EXPECT_EQ(fields.error().key, "error.engineModelGone");
  EXPECT_TRUE(events("start").empty());

  // Without a server, that is what the purchaser must set up first.
  std::filesystem::remove(beside());
  // With no server found, engineNotSetUp is reported ahead of the missing chosen model.
  EXPECT_EQ(extract(engine, folder, sample_quote(), chosen).error().key, "error.engineNotSetUp");
}

TEST_F(ServerChoice, StatusNamesServerAndModelWithoutStartingAnything) {
  using Json = nlohmann::ordered_json;
  // "looked" lists where the server and model were sought; the search path is empty here because
  // the server was found beside the program.
  const Json looked = {
      {"server", beside().string()}, {"searchPath", Json::array()}, {"model", (folder / "workspace.gguf").string()}};
  EXPECT_EQ(engine_status(folder, std::nullopt, "").dump(),
            Json({{"server", {{"path", beside().string()}, {"onSearchPath", false}}},
                  {"model",
                   {{"path", (folder / "workspace.gguf").string()},
                    {"name", "workspace.gguf"},
                    {"bytes", 0},
                    {"chosen", false}}},
                  {"missing", nullptr},
                  {"looked", looked}})
                .dump());

  std::filesystem::remove(beside());
  const auto chosen = model_file("chosen.gguf");
  const auto bin = installed_elsewhere("bin");
  // Relative entries of the search path are not looked in.
  const Json found = engine_status(folder, chosen, "relative:" + bin.string());
  EXPECT_EQ(found["server"].dump(), Json({{"path", (bin / "llama-server").string()}, {"onSearchPath", true}}).dump());
  EXPECT_EQ(found["model"].dump(),
            Json({{"path", chosen.string()}, {"name", "chosen.gguf"}, {"bytes", 16}, {"chosen", true}}).dump());
  EXPECT_TRUE(found["missing"].is_null());
  EXPECT_EQ(found["looked"]["searchPath"], Json::array({bin.string()}));

  // With the server beside the program removed and an empty search path, no server is found.
  EXPECT_EQ(engine_status(folder, chosen, "")["missing"], "error.engineNotSetUp");
  std::filesystem::remove(chosen);
  const Json gone = engine_status(folder, chosen, bin.string());
  EXPECT_EQ(gone["missing"], "error.engineModelGone");
  // The size of a model that no longer exists is null rather than 0.
  EXPECT_TRUE(gone["model"]["bytes"].is_null());

  // With no resource folder, no server or model is named at all, and the installation counts as
  // missing.
  EXPECT_EQ(engine_status(std::filesystem::path(), std::nullopt, "").dump(),
            R"({"server":null,"model":null,"missing":"error.engineMissing",)"
            R"("looked":{"server":null,"searchPath":[],"model":null}})");
  // Status only looks at files; no start event may be recorded.
  EXPECT_TRUE(events("start").empty());
}

}  // namespace
}  // namespace tendrix::engine
