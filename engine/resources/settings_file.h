// Loads the game's outside settings from a JSON object file, for example
//   { "appId": "com.example.game", "storeUrl": "https://...", "devMode": true }
// Text keys take strings; "devMode" and "clearPrefs" take booleans.
#pragma once

#include <string>

namespace engine {

class Log;
class Settings;

// False, with an error in the log, when the file is missing, is not a JSON
// object, or gives a key the wrong type (the message names the key); the
// settings are then left as they were. Unknown keys are logged and ignored.
bool load_settings_file(const std::string& path, Settings& settings, Log& log);
// The same for text already read; `source` names it in the messages.
bool load_settings_text(const std::string& text, const std::string& source, Settings& settings,
                        Log& log);

}  // namespace engine
