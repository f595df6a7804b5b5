/*
 * Shows the flower and the hearts together when HeartsOn() is called.
 */
#include "level_content/girl_friend_hearts_on.h"

#include "level_content/level_ending.h"

void GirlFriendHeartsOn::HeartsOn() {
  level_ending::show(flower, true);
  level_ending::show(hearts, true);
}
