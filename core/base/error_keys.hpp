#pragma once

// The message keys of every failure the core returns. The page looks each up
// in its catalogue; nothing else reaches it.
namespace tendrix::error_keys {

// Storage, accounts and the command boundary.
inline constexpr const char* storage = "error.storage";
inline constexpr const char* input = "error.input";
inline constexpr const char* login_required = "error.loginRequired";
inline constexpr const char* login = "error.login";
inline constexpr const char* rate_limit = "error.rateLimit";
inline constexpr const char* account_input = "error.accountInput";
inline constexpr const char* account_exists = "error.accountExists";
inline constexpr const char* database_version = "error.databaseVersion";
inline constexpr const char* unexpected = "error.unexpected";
inline constexpr const char* child_process = "error.childProcess";
// A call that is not the JSON text of an object with a command name.
inline constexpr const char* malformed_call = "error.malformedCall";
// A call the command table refuses: no such command, an argument missing or of
// another type.
inline constexpr const char* unknown_command = "error.unknownCommand";
inline constexpr const char* argument_missing = "error.argumentMissing";
inline constexpr const char* argument_type = "error.argumentType";

// The local model server.
inline constexpr const char* engine_start = "error.engineStart";
inline constexpr const char* engine_response = "error.engineResponse";
inline constexpr const char* engine_missing = "error.engineMissing";
inline constexpr const char* engine_not_set_up = "error.engineNotSetUp";
inline constexpr const char* engine_model_gone = "error.engineModelGone";
inline constexpr const char* engine_timeout = "error.engineTimeout";
inline constexpr const char* engine_incomplete = "error.engineIncomplete";
// The refusal of a document text that is too short or too long (20 to 24,000
// characters). Documents saved by earlier versions hold it as an English
// sentence, which the page reads back into this key.
inline constexpr const char* text_length_refusal = "error.textLength";

// The pilot programme. Every refusal of its service is "pilot.offline".
inline constexpr const char* pilot_offline = "pilot.offline";
inline constexpr const char* pilot_unconfigured = "pilot.unconfigured";
inline constexpr const char* pilot_invalid = "pilot.invalid";
inline constexpr const char* pilot_enable_stats = "pilot.enableStats";

// Reading a scanned page.
namespace recognition {
// This build or this machine has no Tesseract.
inline constexpr const char* missing = "error.recognitionMissing";
// None of the asked languages has its data installed.
inline constexpr const char* no_language = "error.recognitionLanguage";
// The page image could not be decoded, or is larger than a page at 300 dpi.
inline constexpr const char* bad_image = "error.recognitionImage";
// Tesseract failed on an image it could read.
inline constexpr const char* failed = "error.recognitionFailed";
}  // namespace recognition

// The installer. The settings page shows every one of them as
// "pilot.updateError"; they differ so that tests and logs of a test run can
// tell the causes apart.
namespace update {
inline constexpr const char* unconfigured = "update.unconfigured";  // no update address or public key in this build
inline constexpr const char* unreachable = "update.unreachable";    // connection, TLS, time-out or an unexpected status
inline constexpr const char* invalid = "update.invalid";            // the manifest is not what the service must send
inline constexpr const char* signature = "update.signature";        // the package does not verify against the key
inline constexpr const char* install = "update.install";            // the program file could not be replaced
inline constexpr const char* none = "update.none";                  // install asked for an update that was not found
inline constexpr const char* package_managed =
    "update.packageManaged";  // the package manager updates this installation
}  // namespace update

}  // namespace tendrix::error_keys
