// The panels of the escape levels' props, built under a HUD canvas:
//
// "ComputerPanel": slides in from above (entry 0 shown, 1 hidden); the typed
// "PasswordText", the hidden "Correct" and "Wrong" texts, digit keys named
// "0" to "9", "BackKey" and "CheckKey". The password sounds are on objects
// tagged "WrongPassword" and "CorrectPassword".
//
// "KeypadPanel" (hidden until a locker asks for it): the digit row "Digits"
// with "Digit0" to "Digit3" reading "0", "Tries" reading "3", the "Status"
// image, keys "Pad0" to "Pad9" and "CloseKey"; its right and wrong code sounds.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine
class EnterLockerCode;
class passwordpanel;

namespace content {

passwordpanel* build_computer_panel(engine::World& world, engine::GameObject& canvas);
EnterLockerCode* build_keypad_panel(engine::World& world, engine::GameObject& canvas);

}  // namespace content
