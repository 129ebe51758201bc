// The stand-in pilot service as a program, for end-to-end runs:
//   pilot-service CERTIFICATE KEY PORT_FILE RECORD_FILE [STATUS]
// It writes its port to PORT_FILE once listening and runs until killed.
#include <cstdlib>
#include <iostream>

#include "pilot_service.hpp"
#include "service_program.hpp"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: pilot-service CERTIFICATE KEY PORT_FILE RECORD_FILE [STATUS]\n";
    return 2;
  }
  const tendrix::doubles::ServiceProgram program;
  tendrix::doubles::PilotService service(argv[1], argv[2]);
  service.record_to(argv[4]);
  if (argc > 5) service.answer_with(std::atoi(argv[5]));
  program.announce_and_wait(argv[3], service.port());
  return 0;
}
