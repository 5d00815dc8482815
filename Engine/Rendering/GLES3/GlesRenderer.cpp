#include "Engine/Rendering/Renderer.h"

namespace Engine {

std::unique_ptr<Renderer> CreateGles3Renderer(std::string& error) {
    error = "the GLES 3 renderer is not built yet";
    return nullptr;
}

}  // namespace Engine
