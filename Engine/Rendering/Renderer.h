// The drawing backend behind one interface: OpenGL ES 3.0 with the window, a null
// renderer when headless. The render pipeline decides what is drawn and in which
// order; a backend only draws what it is handed and counts it, so tests can assert
// on draws, triangles and GPU meshes alive without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Color.h"

namespace Engine {

class Material;
class Mesh;
class PropertySheet;
class RenderTexture;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    long long triangles = 0;
    int instances = 0;       // objects drawn, an instanced call counting each instance
    int culled = 0;          // renderers skipped by the frustum or a cull distance
    int meshUploads = 0;     // meshes sent to the GPU this frame
    int meshesAlive = 0;     // GPU meshes alive at the end of the frame
    int texturesAlive = 0;
};

// One camera's pass: where to draw and what to clear.
struct ViewSetup {
    RenderTexture* target = nullptr;  // null: the screen
    int x = 0, y = 0, width = 1, height = 1;
    bool clearColor = true;
    bool clearDepth = true;
    Color background = Color::Black();
};

struct DrawCommand {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    // A run of the sub-mesh's indices (indexCount 0: all of them).
    std::size_t firstIndex = 0, indexCount = 0;
    const Material* material = nullptr;
    const PropertySheet* properties = nullptr;  // per-draw overrides, may be null
    const glm::mat4* matrices = nullptr;
    int instanceCount = 1;
    bool instanced = false;
};

class Renderer {
public:
    virtual ~Renderer();
    virtual const char* name() const = 0;

    // The frame as a whole, screen size in pixels.
    void BeginFrame(int width, int height);
    void EndFrame();
    virtual void BeginView(const ViewSetup& view) = 0;
    // Counts, then draws. Globals (Shader::globals) are read at each call.
    void Draw(const DrawCommand& cmd);
    virtual void EndView() {}

    // The GL context is gone: forget every GPU object without deleting it; each is
    // rebuilt the next time it is drawn.
    virtual void OnContextLost();

    // Counts of the frame being drawn and of the last finished frame.
    const RenderStats& frame() const { return _frame; }
    const RenderStats& lastFrame() const { return _last; }
    void NoteCulled(int n) { _frame.culled += n; }
    void NoteCamera() { ++_frame.cameras; }

    // How many GL contexts were lost in this run: meshes whose CPU lists were let go
    // after upload are built again by their owners when it changes.
    static int ContextLosses() { return s_contextLosses; }

    static Renderer* Current() { return s_current; }
    static void SetCurrent(Renderer* r) { s_current = r; }

protected:
    virtual void OnBeginFrame(int /*width*/, int /*height*/) {}
    virtual void OnEndFrame() {}
    virtual void DrawNow(const DrawCommand& cmd) = 0;
    virtual int meshesAlive() const = 0;
    virtual int texturesAlive() const = 0;
    void NoteUpload() { ++_frame.meshUploads; }

private:
    RenderStats _frame;
    RenderStats _last;
    static inline Renderer* s_current = nullptr;
    static inline int s_contextLosses = 0;
};

std::unique_ptr<Renderer> CreateNullRenderer();
// The null renderer when headless, else GLES 3 on the current context (falling back
// to the null one, logged, when that cannot start).
std::unique_ptr<Renderer> CreateRenderer(bool headless);
// Needs a current GLES 3.0 context; null (with the reason) when the context lacks
// what the renderer needs or the built-in shaders fail.
std::unique_ptr<Renderer> CreateGles3Renderer(std::string& error);

}  // namespace Engine
