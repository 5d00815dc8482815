// A stand-in scene until the worlds are built: the sky, fog, the sun, a grass field
// and a few textured blocks from the atlas. The window test draws it.
#pragma once

namespace Tolvarin::App {

void BuildRenderDemoScene();

}  // namespace Tolvarin::App
