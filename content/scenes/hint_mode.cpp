#include "content/scenes/hint_mode.h"

#include "content/scenes/quorvale.h"

namespace content {

RiotSceneObjects hint_mode_objects() {
  RiotSceneObjects o;
  o.guards = 2;
  o.hints = 4;
  o.cameras = 4;
  o.laserFences = 4;
  o.lockedDoors = 2;
  o.keys = 2;
  o.timeBombs = 2;
  o.blockedDoors = 2;
  o.gasCylinders = 2;
  o.guardDoors = 2;
  o.wallTexts = 2;
  o.wife = true;
  o.girlFriend = true;
  o.laserCard = true;
  o.computerRoom = true;
  // The same compound as the escape levels.
  o.area = quorvale_template_counts().area;
  return o;
}

}  // namespace content
