// Starting and ending helper programs.
#include "platform/child_process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "stand_in_server.hpp"
#include "temporary_folder.hpp"

namespace tendrix::platform {
namespace {

using namespace std::chrono_literals;

// A failure shows up as an empty result from start itself, not as a child that exits with an
// error. Three cases fail: a missing program, a file without execute permission, and a real
// program given a working folder that does not exist.
TEST(EngineChildProcess, ProgramThatCannotStartIsAFailure) {
  EXPECT_FALSE(ChildProcess::start("/nonexistent/program", {}, "/"));
  EXPECT_FALSE(ChildProcess::start("/etc/hostname", {}, "/"));  // not executable
  EXPECT_FALSE(ChildProcess::start("/bin/sleep", {"5"}, "/nonexistent/folder"));
}

// kill with signal 0 still succeeds on an unreaped zombie. Its failure after kill_and_wait
// therefore shows that the process was both ended and reaped.
TEST(EngineChildProcess, RunsUntilKilledAndIsReaped) {
  auto child = ChildProcess::start("/bin/sleep", {"30"}, "/");
  ASSERT_TRUE(child);
  EXPECT_TRUE(child->running());
  const pid_t id = child->id();
  child->kill_and_wait();
  EXPECT_FALSE(child->running());
  EXPECT_EQ(kill(id, 0), -1);
  // Calling kill_and_wait on a child that has already been reaped must be harmless.
  child->kill_and_wait();  // a second time does nothing
}

// The child exits on its own here. Polling running() is enough to reap it, as the failing kill(id,
// 0) afterwards shows, and the five-second deadline keeps a stuck child from hanging the test.
TEST(EngineChildProcess, EndedProcessIsReportedAndReaped) {
  auto child = ChildProcess::start("/bin/true", {}, "/");
  ASSERT_TRUE(child);
  const pid_t id = child->id();
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (child->running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(child->running());
  EXPECT_EQ(kill(id, 0), -1);
}

// Its own folder, its own group, no descriptors of ours, null streams.
TEST(EngineChildProcess, StartsInTheGivenFolderWithNothingInherited) {
  const ::tendrix::testing::TemporaryFolder temporary_folder("child");
  const std::string folder = temporary_folder.path().string();
  // Because this descriptor lacks O_CLOEXEC, it would survive exec unless start closes it in the
  // child.
  const int leaked = open("/dev/zero", O_RDONLY);  // without close-on-exec
  ASSERT_GE(leaked, 0);

  // The script writes five lines: its working folder, its process group, its own id, its open
  // descriptors on one space-separated line, and the target of its standard input.
  auto child = ChildProcess::start("/bin/sh",
                                   {"-c",
                                    "pwd > seen; ps -o pgid= -p $$ | tr -d ' ' >> seen; echo $$ >> seen; ls "
                                    "/proc/$$/fd | tr '\\n' ' ' >> seen; echo >> seen; "
                                    "readlink /proc/$$/fd/0 >> seen"},
                                   folder);
  ASSERT_TRUE(child);
  const pid_t id = child->id();
  while (child->running()) std::this_thread::sleep_for(5ms);
  // The descriptor is closed only after the child has finished, so it was open for the whole of
  // the child's start.
  close(leaked);

  std::ifstream seen(folder + "/seen");
  std::string where, group, own, descriptors, input;
  std::getline(seen, where);
  std::getline(seen, group);
  std::getline(seen, own);
  std::getline(seen, descriptors);
  std::getline(seen, input);
  EXPECT_EQ(where, folder);
  // $$ is the shell's own id. Its match with id shows that start runs the program directly, with
  // no process in between.
  EXPECT_EQ(own, std::to_string(id));
  EXPECT_EQ(group, own) << "the child leads its own process group";
  // Spaces on both sides of the number keep, for example, descriptor 3 from matching inside 13.
  EXPECT_EQ(descriptors.find(" " + std::to_string(leaked) + " "), std::string::npos) << descriptors;
  EXPECT_EQ(input, "/dev/null");
}

// The ChildProcess is moved out of the thread that started it, and the child must still be alive
// 200 ms after that thread has ended.
TEST(EngineChildProcess, OutlivesTheThreadThatStartedIt) {
  std::optional<ChildProcess> child;
  std::thread([&] {
    auto started = ChildProcess::start("/bin/sleep", {"30"}, "/");
    // An ASSERT inside the lambda only returns from the lambda, so the ASSERT_TRUE(child) after
    // the join catches a failed start.
    ASSERT_TRUE(started);
    child.emplace(std::move(*started));
  }).join();
  ASSERT_TRUE(child);
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(child->running());
}

// The stand-in server starts only as the engine starts it.
TEST(EngineChildProcess, StandInRefusesAnyOtherCommandLine) {
  const ::tendrix::testing::TemporaryFolder temporary_folder("stand-in");
  const std::filesystem::path folder = temporary_folder.path();
  // An empty file is enough to give the --model argument a path that exists.
  std::ofstream(folder / "workspace.gguf").flush();
  const std::string model = (folder / "workspace.gguf").string();
  const std::string record = (folder / "record.jsonl").string();
  setenv("TENDRIX_MODEL_SERVER_RECORD", record.c_str(), 1);
  const std::string key(64, 'a');
  const std::vector<std::string> good = {"--host", "127.0.0.1",    "--port",     "5",       "--api-key",
                                         key,      "--no-webui",   "--ctx-size", "8192",    "--parallel",
                                         "1",      "--gpu-layers", "0",          "--model", model};
  std::vector<std::vector<std::string>> wrong;
  // One variant is made per position. Position 3 turns the port into "05", the same number written
  // differently. Position 5 swaps the key for 64 upper-case letters, the same length. Every other
  // argument gets a "0" appended, giving 15 variants.
  for (std::size_t i = 0; i < good.size(); ++i) {
    auto changed = good;
    changed[i] = i == 3 ? "05" : i == 5 ? std::string(64, 'A') : changed[i] + "0";
    wrong.push_back(changed);
  }
  auto shorter = good;
  shorter.pop_back();
  wrong.push_back(shorter);
  auto longer = good;
  longer.push_back("--verbose");
  wrong.push_back(longer);

  for (const auto& arguments : wrong) {
    auto child =
        ChildProcess::start(MODEL_SERVER_DOUBLE, arguments, std::filesystem::path(MODEL_SERVER_DOUBLE).parent_path());
    ASSERT_TRUE(child);
    while (child->running()) std::this_thread::sleep_for(5ms);
  }
  // The right command line but the wrong working directory.
  auto elsewhere = ChildProcess::start(MODEL_SERVER_DOUBLE, good, folder);
  ASSERT_TRUE(elsewhere);
  while (elsewhere->running()) std::this_thread::sleep_for(5ms);
  // Removing the variable stops later tests from writing into this record.
  unsetenv("TENDRIX_MODEL_SERVER_RECORD");

  std::ifstream in(record);
  std::size_t refusals = 0, starts = 0;
  for (std::string line; std::getline(in, line);) {
    refusals += line.find("\"refused\"") != std::string::npos;
    starts += line.find("\"start\"") != std::string::npos;
  }
  // The expected count is the 15 single changes, the shorter and the longer line, and the wrong
  // folder, 18 in all. Not one of them may be recorded as a start.
  EXPECT_EQ(refusals, wrong.size() + 1);
  EXPECT_EQ(starts, 0u);
}

}  // namespace
}  // namespace tendrix::platform
