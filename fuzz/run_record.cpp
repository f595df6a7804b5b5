// A recorded run as --replay reads it; what reads back must write out and
// read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/run_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto record =
      app::RunRecord::parse(std::string(reinterpret_cast<const char*>(data), size), &error);
  if (!record) return 0;
  if (record->frames > app::kMaxRecordedFrames) std::abort();
  auto again = app::RunRecord::parse(record->to_text(), &error);
  if (!again || again->header != record->header || again->frames != record->frames ||
      again->answers != record->answers ||
      again->inputs.events.size() != record->inputs.events.size())
    std::abort();
  return 0;
}
