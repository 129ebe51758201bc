#include "app/command.hpp"

namespace tendrix {

CommandTable command_table() {
  CommandTable table;
  return table;
}

}  // namespace tendrix
