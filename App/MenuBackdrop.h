// The live view behind the main menu: the first island in its sea under the moving
// sky, seen from a camera that slowly circles it. Built a few frames after the menu
// opens, so a run that goes straight on into a world never pays for it.
#pragma once

namespace Tolvarin::App {

void AddMenuBackdrop();

}  // namespace Tolvarin::App
