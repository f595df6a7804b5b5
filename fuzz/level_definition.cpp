// A level file as the builder reads it: parse, read into the definition
// record, check it against the compound that would build it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/scenes/quorvale.h"
#include "engine/resources/json.h"
#include "level_flow/level_definition_loader.h"
#include "level_flow/tavrik_spawn_def.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const LevelTemplateCounts counts = content::quorvale_template_counts();
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::JsonParseResult parsed = engine::Json::parse(text, "Lvl");
  if (!parsed.ok) return 0;
  engine::JsonReader reader(parsed.value, "Lvl");
  TavrikSpawnDef def;
  read(reader, def);
  validate_definition(def, counts, "Lvl");
  return 0;
}
