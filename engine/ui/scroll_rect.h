// A scrolling list: the content object slides under a fixed viewport. The
// game moves the content by hand (to bring a level card into view), so the
// content's local position is the scroll state.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class ScrollRect : public Behaviour<ScrollRect> {
 public:
  Ref<GameObject> content;
  bool horizontal = true;
  bool vertical = true;

  // The content's local position; zero without content.
  Vec3 content_position() const;
  // Moves the content, keeping the axes that do not scroll.
  void set_content_position(Vec3 p);
};

}  // namespace engine
