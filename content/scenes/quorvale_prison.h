// The prison stories of "Quorvale": level 4's laundry, where the hero must
// shoot his way out of his room and take the door key from a prisoner, and
// level 11's cell block, whose digital lock he shoots to let the prisoners
// out, with the bribe button that buys a guard off.
#pragma once

#include "content/scenes/story_kit.h"

namespace content {

void build_prison_stories(story_kit::Story& k, engine::GameObject& root);

}  // namespace content
