// A development check of the web client: fetches a `Creature` record from
// the address set as "devConfigUrl", logs its name, sets its level to 25 and
// logs the record written back. Without that setting nothing is fetched.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class GetConfig : public engine::Behaviour<GetConfig> {
 public:
  struct Creature {
    std::string Name;
    int Level = 0;
    std::vector<std::string> stats;  // each entry kept as its JSON text
    std::string ToJson() const;
  };

  std::string path;
  std::string JSONstring;
  Creature creature;

  void start() override;
  engine::Routine Fetch();
};

// `txtDownload`: fetches the address set as "devTextUrl" and logs the answer
// or the error. Without that setting nothing is fetched.
class txtDownload : public engine::Behaviour<txtDownload> {
 public:
  void start() override;
  engine::Routine Fetch();
};
