/*
 * Builds the whole command table from each subsystem's additions, in this fixed order; if a name
 * appears twice, the handler's lookup keeps the earlier entry.
 */
#include "app/command.hpp"

namespace tendrix {

CommandTable command_table() {
  CommandTable table;
  add_account_commands(table);
  add_settings_commands(table);
  add_comparison_commands(table);
  add_engine_commands(table);
  add_pilot_commands(table);
  add_update_commands(table);
  add_export_commands(table);
  add_launch_commands(table);
  add_recognition_commands(table);
  add_model_commands(table);
  return table;
}

}  // namespace tendrix
