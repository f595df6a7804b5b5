/*
 * Switches the level's escape point on when asked, doing nothing if the reference is empty.
 */
#include "level_content/level7_escape_point.h"

#include "level_content/level_ending.h"

void level7EscapePoint::EnableEscapePoint() {
  level_ending::show(EscapePoint, true);
}
