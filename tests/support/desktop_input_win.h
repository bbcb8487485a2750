#pragma once
// Input as a user gives it, through SendInput: the system turns it into hotkeys, clicks,
// drags and menu choices for whichever window the pointer or the keyboard focus is at.
#include <windows.h>

#include <cstddef>
#include <initializer_list>

namespace zelvar::test_support {

// Presses the keys in order and lets them go in the reverse order: {VK_MENU, 'S'} is Alt+S.
void PressKeys(std::initializer_list<WORD> keys);

// Chooses an item of the open menu as a user does without the mouse: Home selects its
// first item, each Down the next one, stepping over separators, and Return chooses.
// `item` counts the items the keyboard stops at, from 0.
void ChooseMenuItem(std::size_t item);

enum class MouseButton { Left, Right };

// Moves the pointer to a point of the screen and clicks there.
void ClickAt(POINT at, MouseButton button = MouseButton::Left);

// A drag in steps, for the program to follow between them: the button goes down at a
// point, the pointer moves in one step, the button comes up where the pointer is.
void PressButtonAt(POINT at, MouseButton button);
void MovePointerTo(POINT to);
void ReleaseButton(MouseButton button);

}  // namespace zelvar::test_support
