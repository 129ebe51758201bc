// The stand-in update service as a program, for end-to-end runs:
//   update-service CERTIFICATE KEY PORT_FILE FOLDER
// It writes its port to PORT_FILE once listening and runs until killed.
#include <iostream>

#include "service_program.hpp"
#include "update_service.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: update-service CERTIFICATE KEY PORT_FILE FOLDER\n";
    return 2;
  }
  const tendrix::doubles::ServiceProgram program;
  tendrix::doubles::UpdateService service(argv[1], argv[2], argv[4]);
  program.announce_and_wait(argv[3], service.port());
  return 0;
}
