// The model server's life: started on demand, reused, replaced, refused,
// stopped, and never left behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/extraction.hpp"
#include "stand_in_server.hpp"

namespace tendrix::engine {
namespace {

using namespace testing;

class EngineRuntime : public StandInServer {};

TEST_F(EngineRuntime, FirstExtractionStartsTheServerWithTheExactCommandLine) {
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  // The streamed key is evaluated only when the assertion fails, so error() is reached only for a
  // failed result.
  ASSERT_TRUE(fields) << fields.error().key;

  const auto starts = events("start");
  ASSERT_EQ(starts.size(), 1u);
  const auto& start = starts[0];
  // Port and key change from start to start, so both are taken from the recorded start event;
  // every other argument of the command line is fixed.
  const std::string port = std::to_string(start["port"].get<int>());
  const std::string key = start["api_key"];
  EXPECT_EQ(start["arguments"],
            nlohmann::json({"--host", "127.0.0.1", "--port", port, "--api-key", key, "--no-webui", "--ctx-size", "8192",
                            "--parallel", "1", "--gpu-layers", "0", "--model", (folder / "workspace.gguf").string()}));
  // The server runs in the runtime folder that holds the executable, not in the test's own
  // directory.
  EXPECT_EQ(start["working_directory"], (folder / "runtime").string());
  EXPECT_TRUE(events("refused").empty());
}

TEST_F(EngineRuntime, RequestOnTheWireCarriesKeyTypeAndTheExactBody) {
  Engine engine(quick);
  ASSERT_TRUE(extract(engine, folder, sample_quote()));

  // The key the engine chose at start must come back as the bearer token on every call.
  const std::string key = events("start").at(0)["api_key"];
  const auto posts = requests("/v1/chat/completions");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["method"], "POST");
  EXPECT_EQ(posts[0]["authorization"], "Bearer " + key);
  EXPECT_EQ(posts[0]["content_type"], "application/json");
  EXPECT_EQ(posts[0]["body"], request_body(sample_quote()));
  // Each readiness check must be a GET carrying the same key; this loop alone would pass with no
  // checks, and the reuse test below requires at least one.
  for (const auto& check : requests("/health")) {
    EXPECT_EQ(check["method"], "GET");
    EXPECT_EQ(check["authorization"], "Bearer " + key);
  }
}

// The dump keeps field order, so the comparison checks order as well as values; sample_quote has
// no line for other costs, and the expected answer holds null there.
TEST_F(EngineRuntime, QuoteModeAnswersTheLabelledValuesInFieldOrder) {
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_TRUE(fields) << fields.error().key;
  EXPECT_EQ(
      fields->dump(),
      R"({"supplier_legal_name":"Acme Fasteners GmbH","quote_number":"Q-2026-0142","currency_code":"EUR",)"
      R"("product_description":"Stainless hex bolts M8 x 40, A2-70","ordered_quantity_not_minimum_order":"5000 pcs",)"
      R"("price_per_unit":"EUR 0.42 / pcs","quoted_total_or_order_value":"EUR 2,100.00",)"
      R"("shipping_cost_or_free_or_not_specified":"free","other_costs":null,"minimum_order_quantity":"1000 pcs",)"
      R"("delivery_lead_time":"14 days","payment_terms":"30 days net","quote_validity":"2026-12-31"})");
}

// An unchanged /health count after the second call shows that a server already known to be up is
// used without another readiness check.
TEST_F(EngineRuntime, SecondExtractionReusesTheServerWithoutReadinessCheck) {
  Engine engine(quick);
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  const auto checks_after_first = requests("/health").size();
  ASSERT_GE(checks_after_first, 1u);

  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  EXPECT_EQ(events("start").size(), 1u);
  EXPECT_EQ(requests("/health").size(), checks_after_first);
  const auto posts = requests("/v1/chat/completions");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0]["authorization"], posts[1]["authorization"]);
  EXPECT_EQ(posts[0]["pid"], posts[1]["pid"]);
}

TEST_F(EngineRuntime, KilledServerIsReplacedWithNewPortAndKey) {
  Engine engine(quick);
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  const pid_t first = events("start").at(0)["pid"];
  // SIGKILL gives the engine no warning; ends_within waits until the process is gone or has become
  // a zombie with no threads left.
  ASSERT_EQ(kill(first, SIGKILL), 0);
  ASSERT_TRUE(ends_within(first, 5s));

  // The next extraction has to notice the dead server by itself and start a new one, with a fresh
  // pid, key and port.
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_TRUE(fields) << fields.error().key;
  const auto starts = events("start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NE(starts[1]["pid"], starts[0]["pid"]);
  EXPECT_NE(starts[1]["api_key"], starts[0]["api_key"]);
  EXPECT_NE(starts[1]["port"], starts[0]["port"]);
  // kill with signal 0 still succeeds on a zombie, so -1 shows that the engine, as parent, also
  // reaped it.
  EXPECT_EQ(kill(first, 0), -1) << "the killed server was reaped";
}

TEST_F(EngineRuntime, SlowReadinessIsWaitedFor) {
  behave("READY_AFTER_MS", "300");
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_TRUE(fields) << fields.error().key;
  EXPECT_GE(requests("/health").size(), 2u);
}

TEST_F(EngineRuntime, NeverReadyFailsAfterTheBudgetAndLeavesNoProcess) {
  behave("STARTUP", "never-ready");
  // With a 600 ms budget and a 50 ms poll, roughly twelve checks fit before the engine gives up.
  Engine engine({.startup_budget = 600ms, .poll_interval = 50ms, .readiness_timeout = 2s, .request_timeout = 240s});
  const auto started = std::chrono::steady_clock::now();
  const auto fields = extract(engine, folder, sample_quote());
  const auto took = std::chrono::steady_clock::now() - started;

  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, "error.engineStart");
  // Failing sooner than 600 ms would mean the engine gave up before the budget was spent.
  EXPECT_GE(took, 600ms) << "the whole budget is given";
  const pid_t server = events("start").at(0)["pid"];
  EXPECT_EQ(kill(server, 0), -1) << "the server was killed and reaped";
  EXPECT_GE(requests("/health").size(), 1u) << "its 503 answers were not taken for readiness";
  EXPECT_TRUE(requests("/v1/chat/completions").empty());
}

TEST_F(EngineRuntime, ExitDuringStartUpFailsAtTheNextCheckNotAfterTheBudget) {
  behave("STARTUP", "exit");
  behave("EXIT_AFTER_MS", "100");
  Engine engine({.startup_budget = 60s, .poll_interval = 250ms, .readiness_timeout = 2s, .request_timeout = 240s});
  const auto started = std::chrono::steady_clock::now();
  const auto fields = extract(engine, folder, sample_quote());
  const auto took = std::chrono::steady_clock::now() - started;

  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, "error.engineStart");
  // 10 s is far below the 60 s budget, so passing it proves the exit was noticed rather than the
  // budget run out.
  EXPECT_LT(took, 10s) << "an ended process is noticed at the next poll";
  EXPECT_EQ(events("exit").size(), 1u);
  EXPECT_EQ(kill(events("start").at(0)["pid"].get<pid_t>(), 0), -1);
}

TEST_F(EngineRuntime, AFailedStartIsRetriedByTheNextExtraction) {
  behave("STARTUP", "exit");
  // An exit after 0 ms makes the first start fail straight away.
  behave("EXIT_AFTER_MS", "0");
  Engine engine(quick);
  ASSERT_EQ(extract(engine, folder, sample_quote()).error().key, "error.engineStart");
  unsetenv("TENDRIX_MODEL_SERVER_STARTUP");
  EXPECT_TRUE(extract(engine, folder, sample_quote()));
  // A second start event shows that the failed start left nothing behind that blocks a new
  // attempt.
  EXPECT_EQ(events("start").size(), 2u);
}

// What stands where the executable or the model should be, and what the
// purchaser is told: nothing set up is not a damaged installation.
struct MissingCase {
  // Used both as the gtest parameter name and by PrintTo.
  const char* name;
  // Changes the fixture's resources folder before the engine runs.
  std::function<void(const std::filesystem::path& folder)> arrange;
  // The error key the extraction is expected to fail with.
  const char* key;
};

// Makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class EngineMissingFiles : public StandInServer, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(EngineMissingFiles, AnythingButARegularFileStopsTheStartWithItsOwnKey) {
  GetParam().arrange(folder);
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, GetParam().key);
  // No start event shows that the files are checked before any process is launched.
  EXPECT_TRUE(events("start").empty());
}

const auto executable = [](const std::filesystem::path& folder) { return folder / "runtime" / "llama-server"; };
const auto model = [](const std::filesystem::path& folder) { return folder / "workspace.gguf"; };

// The file is moved two levels up as real-<name>, and a symlink to it takes its old place; for
// example resources/runtime/llama-server becomes resources/real-llama-server, with a link left in
// runtime. The target is a working regular file, so in these cases only the link itself is at
// fault.
void replace_by_link(const std::filesystem::path& path) {
  const auto target = path.parent_path().parent_path() / ("real-" + path.filename().string());
  std::filesystem::rename(path, target);
  std::filesystem::create_symlink(target, path);
}

// A missing file means nothing was set up (engineNotSetUp); a folder or a link in its place means
// a damaged installation (engineMissing), and the last case shows the damage is reported ahead of
// a missing model.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineMissingFiles,
    ::testing::Values(
        MissingCase{"no_executable", [](auto& f) { std::filesystem::remove(executable(f)); }, "error.engineNotSetUp"},
        MissingCase{"no_model", [](auto& f) { std::filesystem::remove(model(f)); }, "error.engineNotSetUp"},
        MissingCase{"no_runtime_folder", [](auto& f) { std::filesystem::remove_all(f / "runtime"); },
                    "error.engineNotSetUp"},
        MissingCase{"nothing_at_all",
                    [](auto& f) {
                      std::filesystem::remove_all(f / "runtime");
                      std::filesystem::remove(model(f));
                    },
                    "error.engineNotSetUp"},
        MissingCase{"executable_is_a_folder",
                    [](auto& f) {
                      std::filesystem::remove(executable(f));
                      std::filesystem::create_directory(executable(f));
                    },
                    "error.engineMissing"},
        MissingCase{"model_is_a_folder",
                    [](auto& f) {
                      std::filesystem::remove(model(f));
                      std::filesystem::create_directory(model(f));
                    },
                    "error.engineMissing"},
        MissingCase{"executable_is_a_link", [](auto& f) { replace_by_link(executable(f)); }, "error.engineMissing"},
        MissingCase{"model_is_a_link", [](auto& f) { replace_by_link(model(f)); }, "error.engineMissing"},
        // A damaged installation is told as such even when no model was set up.
        MissingCase{"executable_is_a_link_and_no_model",
                    [](auto& f) {
                      replace_by_link(executable(f));
                      std::filesystem::remove(model(f));
                    },
                    "error.engineMissing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRuntime, UnknownResourceFolderIsMissing) {
  Engine engine(quick);
  // An empty resource folder path is reported as a damaged installation, not as one never set up.
  const auto fields = extract(engine, std::filesystem::path(), sample_quote());
  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, "error.engineMissing");
}

TEST_F(EngineRuntime, DeletedModelLeavesARunningServerAloneButStopsTheNextStart) {
  Engine engine(quick);
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  // Deleting the model under a running server must not stop it: the second extraction reuses it,
  // and there is still one start.
  std::filesystem::remove(folder / "workspace.gguf");
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  EXPECT_EQ(events("start").size(), 1u);

  const pid_t server = events("start").at(0)["pid"];
  ASSERT_EQ(kill(server, SIGKILL), 0);
  ASSERT_TRUE(ends_within(server, 5s));
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_FALSE(fields);
  // Only a fresh start checks the files again, so the replacement is refused as not set up.
  EXPECT_EQ(fields.error().key, "error.engineNotSetUp");
}

TEST_F(EngineRuntime, StopKillsAndReapsTheServerAndTheNextExtractionStartsAgain) {
  Engine engine(quick);
  // Stop on an engine with no server must be harmless.
  engine.stop();  // idle: nothing to do
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  const pid_t server = events("start").at(0)["pid"];
  engine.stop();
  // kill returns -1 right after stop returns, so stop both kills the server and reaps it before
  // returning.
  EXPECT_EQ(kill(server, 0), -1);
  // A second stop with nothing running must also be harmless.
  engine.stop();
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  EXPECT_EQ(events("start").size(), 2u);
}

TEST_F(EngineRuntime, EndOfTheEngineLeavesNoServer) {
  pid_t server = 0;
  {
    Engine engine(quick);
    ASSERT_TRUE(extract(engine, folder, sample_quote()));
    server = events("start").at(0)["pid"];
    ASSERT_EQ(kill(server, 0), 0);
  }
  // Leaving the scope destroys the engine, which must kill and reap its server.
  EXPECT_EQ(kill(server, 0), -1);
}

TEST_F(EngineRuntime, ServerOutlivesTheThreadThatStartedIt) {
  Engine engine(quick);
  std::thread([&] { ASSERT_TRUE(extract(engine, folder, sample_quote())); }).join();
  // The pause gives a server tied to the exiting thread time to end before it is checked.
  std::this_thread::sleep_for(200ms);
  const pid_t server = events("start").at(0)["pid"];
  EXPECT_FALSE(ended(server));
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  EXPECT_EQ(events("start").size(), 1u);
}

// The program is killed outright: the server must go with it.
TEST_F(EngineRuntime, KillingTheProgramLeavesNoServer) {
  // The child's stdout is a pipe, and the holder program writes "ready\n" once it has an engine
  // with a running server; only then is there a server to watch.
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(ENGINE_HOLDER, ENGINE_HOLDER, folder.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit keeps the forked copy from running the rest of the test
    // process.
    _exit(127);
  }
  close(out[1]);
  // The buffer is one byte larger than the read allows, so it always ends in a null byte for the
  // string comparison.
  char said[16] = {};
  const auto got = read(out[0], said, sizeof said - 1);
  close(out[0]);
  ASSERT_GT(got, 0);
  ASSERT_EQ(std::string(said), "ready\n");

  const pid_t server = events("start").at(0)["pid"];
  EXPECT_FALSE(ended(server)) << "the server outlives the thread that started it";
  ASSERT_EQ(kill(program, SIGKILL), 0);
  // The holder is reaped here, so the server's end must come from the holder's death alone.
  ASSERT_EQ(waitpid(program, nullptr, 0), program);
  EXPECT_TRUE(ends_within(server, 5s));
}

TEST_F(EngineRuntime, TwoExtractionsSentTogetherAreServedOneAfterTheOther) {
  // The 300 ms answer delay makes an overlap certain if the engine did not make the second call
  // wait.
  behave("ANSWER_DELAY_MS", "300");
  Engine engine(quick);
  Result<Json> first, second;
  std::thread a([&] { first = extract(engine, folder, sample_quote()); });
  std::thread b([&] { second = extract(engine, folder, sample_quote()); });
  a.join();
  b.join();

  ASSERT_TRUE(first) << first.error().key;
  ASSERT_TRUE(second) << second.error().key;
  EXPECT_EQ(*first, *second);
  EXPECT_EQ(events("start").size(), 1u);
  const auto posts = requests("/v1/chat/completions");
  const auto answers = events("answered");
  ASSERT_EQ(posts.size(), 2u);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_GE(posts[1]["received_at"].get<std::int64_t>(), answers[0]["answered_at"].get<std::int64_t>());
}

TEST_F(EngineRuntime, OtherWorkGoesOnWhileAnExtractionHoldsTheEngine) {
  behave("ANSWER_DELAY_MS", "1500");
  Engine engine(quick);
  std::atomic<bool> finished{false};
  Result<Json> slow;
  std::thread a([&] {
    slow = extract(engine, folder, sample_quote());
    finished = true;
  });
  while (requests("/v1/chat/completions").empty()) std::this_thread::sleep_for(10ms);

  // A wrong text is refused at once, without waiting for the engine.
  const auto refused = extract(engine, folder, "too short");
  // A refusal that came before the slow call finished proves that the length check does not wait
  // for the engine.
  EXPECT_FALSE(finished.load());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().key, "error.textLength");
  a.join();
  EXPECT_TRUE(slow) << slow.error().key;
}

TEST_F(EngineRuntime, StopDuringAnExtractionDoesNotWaitForIt) {
  // A 30 s answer delay keeps the extraction in flight while stop runs.
  behave("ANSWER_DELAY_MS", "30000");
  Engine engine(quick);
  Result<Json> slow;
  std::thread a([&] { slow = extract(engine, folder, sample_quote()); });
  while (requests("/v1/chat/completions").empty()) std::this_thread::sleep_for(10ms);

  engine.stop();
  const pid_t server = events("start").at(0)["pid"];
  EXPECT_EQ(kill(server, 0), -1);
  // The extraction's result depends on the connection breaking, not on the delay running out.
  a.join();  // the broken connection ends the extraction long before the answer delay
  ASSERT_FALSE(slow);
  // A server that ends under a running request is reported as a timeout.
  EXPECT_EQ(slow.error().key, "error.engineTimeout");
}

TEST_F(EngineRuntime, StandInRefusesAWrongKeyLikeLlamaServer) {
  Engine engine(quick);
  ASSERT_TRUE(extract(engine, folder, sample_quote()));
  const auto start = events("start").at(0);
  auto client = HttpClient::create(2s);
  ASSERT_TRUE(client);
  const auto answer =
      client->get("http://127.0.0.1:" + std::to_string(start["port"].get<int>()) + "/health", std::string(64, '0'), 2s);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 401);
  EXPECT_EQ(answer->body, R"({"error":{"code":401,"message":"Invalid API Key","type":"authentication_error"}})");
}

}  // namespace
}  // namespace tendrix::engine
