// A sound asset as the game sees it: a name and a length. Clips are shared
// and never change once made, so components hold them by shared pointer and
// template copies keep pointing at the same clip.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds at pitch 1
};

using ClipRef = std::shared_ptr<const AudioClip>;

inline ClipRef make_clip(std::string name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

}  // namespace engine
