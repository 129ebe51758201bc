// The stand-in pilot service as a program, for end-to-end runs:
//   pilot-service CERTIFICATE KEY PORT_FILE RECORD_FILE [STATUS]
// It writes its port to PORT_FILE once listening and runs until killed.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "pilot_service.hpp"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: pilot-service CERTIFICATE KEY PORT_FILE RECORD_FILE [STATUS]\n";
    return 2;
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  tendrix::doubles::PilotService service(argv[1], argv[2]);
  service.record_to(argv[4]);
  if (argc > 5) service.answer_with(std::atoi(argv[5]));
  std::ofstream(argv[3]) << service.port() << '\n';
  int received = 0;
  sigwait(&signals, &received);
  return 0;
}
