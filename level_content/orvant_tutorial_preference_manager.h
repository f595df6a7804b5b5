// The saved tutorial-done flags of the menu, the store and the first levels,
// under keys that begin with "ORVANT_". A flag reads true when the stored
// integer is not 0; setting false stores 0.
#pragma once

class OrvantTutorialPreferenceManager {
 public:
  static bool GetHasBeenThroughGamePlayTutorial();
  static void SetHasBeenThroughGamePlayTutorial(bool done);
  static bool GetHasBeenThroughGamePlayTutorial2();
  static void SetHasBeenThroughGamePlayTutorial2(bool done);
  static bool GetHasBeenThroughGamePlayTutorial3();
  static void SetHasBeenThroughGamePlayTutorial3(bool done);
  static bool GetHasBeenThroughSquadChangeTutorial();
  static void SetHasBeenThroughSquadChangeTutorial(bool done);
  static bool GetHasBeenThroughGamePlayMovementTutorial();
  static void SetHasBeenThroughGamePlayMovementTutorial(bool done);
  static bool GetHasBeenThroughMenuTutorial();
  static void SetHasBeenThroughMenuTutorial(bool done);
  static bool GetHasBeenThroughStoreTutorial();
  static void SetHasBeenThroughStoreTutorial(bool done);
  static bool GetHasBeenThroughStoreTutorialBuyGun();
  static void SetHasBeenThroughStoreTutorialBuyGun(bool done);
  static bool GetHasBeenThroughStoreTutorialHireSquad();
  static void SetHasBeenThroughStoreTutorialHireSquad(bool done);
};
