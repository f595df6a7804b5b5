// The camera-tuning buttons' click handler. The four buttons ("decD", "incD",
// "decH", "incH") are told apart by name, but none of them changes the
// camera yet.
#pragma once

#include "engine/scene/component.h"

class TempCamEventList : public engine::Behaviour<TempCamEventList> {
 public:
  void OnClick() {}
};
