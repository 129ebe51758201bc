// The stand-in update service as a program, for end-to-end runs:
//   update-service CERTIFICATE KEY PORT_FILE FOLDER
// It writes its port to PORT_FILE once listening and runs until killed.
#include <csignal>
#include <fstream>
#include <iostream>

#include "update_service.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: update-service CERTIFICATE KEY PORT_FILE FOLDER\n";
    return 2;
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  tendrix::doubles::UpdateService service(argv[1], argv[2], argv[4]);
  std::ofstream(argv[3]) << service.port() << '\n';
  int received = 0;
  sigwait(&signals, &received);
  return 0;
}
