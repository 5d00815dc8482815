// The OpenGL ES 3.0 backend: uploads meshes, textures, render targets and programs
// on first use (again after a change or a lost context) and draws with a small
// state cache. World space is left-handed; projection matrices arrive in GL's clip
// space already, and front faces wind clockwise.
#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {
namespace {

// No code here asks a program for its attribute locations, so shader sources have to declare their
// inputs at these numbers. That lets one vertex array serve every shader. AModel takes 8 to 11,
// one location per matrix column.
enum Attrib : GLuint { APosition = 0, ANormal = 1, AUv = 2, AColor = 3, ATangent = 4, ADecode = 5, AModel = 8 };
// BuildProgram numbers samplers from 0, so this unit stays free of them as long as a program has
// at most 15.
constexpr GLenum ScratchTextureUnit = 15;

// Bumped when the context is lost: objects of an older context are forgotten, not deleted.
int g_generation = 1;

// GL names whose owners died, deleted on the main thread at the next frame (a mesh
// may be released by a worker thread).
struct DeleteQueue {
    std::mutex mutex;
    std::vector<GLuint> buffers, vertexArrays, textures, framebuffers, renderbuffers, programs;
};
DeleteQueue& Deletes() {
    static DeleteQueue q;
    return q;
}

// Needs the GL context current. The lock is held from the deletes through the clears, so a name
// queued by another thread meanwhile is not cleared without being deleted.
void FlushDeletes() {
    auto& q = Deletes();
    std::lock_guard lock(q.mutex);
    if (!q.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(q.buffers.size()), q.buffers.data());
    if (!q.vertexArrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(q.vertexArrays.size()), q.vertexArrays.data());
    if (!q.textures.empty()) glDeleteTextures(static_cast<GLsizei>(q.textures.size()), q.textures.data());
    if (!q.framebuffers.empty()) glDeleteFramebuffers(static_cast<GLsizei>(q.framebuffers.size()), q.framebuffers.data());
    if (!q.renderbuffers.empty()) glDeleteRenderbuffers(static_cast<GLsizei>(q.renderbuffers.size()), q.renderbuffers.data());
    for (GLuint p : q.programs) glDeleteProgram(p);
    q.buffers.clear();
    q.vertexArrays.clear();
    q.textures.clear();
    q.framebuffers.clear();
    q.renderbuffers.clear();
    q.programs.clear();
}

// The member pointer picks the list the name goes to. Name 0 was never created, and a name from an
// older generation may belong to a different object in the new context, so both are dropped.
void QueueDelete(std::vector<GLuint> DeleteQueue::*list, GLuint name, int generation) {
    if (!name || generation != g_generation) return;
    auto& q = Deletes();
    std::lock_guard lock(q.mutex);
    (q.*list).push_back(name);
}

int g_meshes = 0;
int g_textures = 0;

struct GlMesh final : GpuResource {
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Taken when the object is made, so QueueDelete can tell whether its names belong to the
    // present context.
    int generation = g_generation;
    struct Range {
        // Both count indices, not bytes; DrawNow multiplies by the index size.
        std::size_t offset, count;
    };
    std::vector<Range> subMeshes;
    // Set by each upload; DrawNow gives a constant value for each stream that is off.
    bool normals = false, uvs = false, colors = false, tangents = false;
    bool packed = false;            // compact vertices: decoded in the shader
    glm::vec3 origin{0.0f};         // the compact vertices' origin
    GlMesh() { ++g_meshes; }
    ~GlMesh() override {
        --g_meshes;
        QueueDelete(&DeleteQueue::vertexArrays, vao, generation);
        QueueDelete(&DeleteQueue::buffers, vbo, generation);
        QueueDelete(&DeleteQueue::buffers, ibo, generation);
    }
};

struct GlTexture final : GpuResource {
    GLuint texture = 0;
    GLuint framebuffer = 0;   // render textures only
    GLuint depth = 0;
    int generation = g_generation;
    GlTexture() { ++g_textures; }
    ~GlTexture() override {
        --g_textures;
        QueueDelete(&DeleteQueue::textures, texture, generation);
        QueueDelete(&DeleteQueue::framebuffers, framebuffer, generation);
        QueueDelete(&DeleteQueue::renderbuffers, depth, generation);
    }
};

struct GlProgram final : GpuResource {
    GLuint program = 0;  // 0: failed to build; the shader is skipped until it changes
    int generation = g_generation;
    struct Uniform {
        // The type GL reported decides which glUniform call ApplyUniforms makes.
        GLint location;
        GLenum type;
        int id;
        // The texture unit fixed at link time, or -1 for anything that is not a sampler.
        int unit;  // samplers
    };
    std::vector<Uniform> uniforms;
    ~GlProgram() override { QueueDelete(&DeleteQueue::programs, program, generation); }
};

GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName, std::string& error) {
    GLuint s = glCreateShader(stage);
    // One source holds both stages, told apart by the define. GLSL wants the version directive
    // first, so it is put in front here and the shader source must not have its own.
    std::string text = std::string("#version 300 es\n") + (stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n") + source;
    const char* ptr = text.c_str();
    glShaderSource(s, 1, &ptr, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
        error = shaderName + (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log;
        glDeleteShader(s);
        // 0 means failure, with error holding the shader's name, the stage and the start of GL's
        // log.
        return 0;
    }
    return s;
}

// Never returns null: a failed build gives a GlProgram whose program is 0. PrepareProgram stores
// that under the shader's version, so a broken shader is reported once and not compiled again on
// every draw.
std::unique_ptr<GlProgram> BuildProgram(const Shader& shader) {
    auto p = std::make_unique<GlProgram>();
    std::string error;
    GLuint vs = Compile(GL_VERTEX_SHADER, shader.source(), shader.name(), error);
    // The fragment stage is skipped once the vertex stage has failed, so error keeps the vertex
    // message.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, shader.source(), shader.name(), error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        Log::Error("Shader " + shader.name() + " does not compile: " + error);
        return p;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(prog, sizeof(log) - 1, nullptr, log);
        Log::Error("Shader " + shader.name() + " does not link: " + log);
        glDeleteProgram(prog);
        return p;
    }
    p->program = prog;
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    // glUniform1i below writes to the program in use, so it has to be bound first. It stays bound
    // on return, which PrepareProgram cleans up.
    glUseProgram(prog);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(prog, static_cast<GLuint>(i), sizeof(name) - 1, nullptr, &size, &type, name);
        GLint loc = glGetUniformLocation(prog, name);
        // Uniforms inside a uniform block have no location and cannot be set one by one.
        if (loc < 0) continue;
        GlProgram::Uniform u{loc, type, PropertyToID(name), -1};
        if (type == GL_SAMPLER_2D) {
            // The first sampler gets unit 0, the next unit 1. The pairing lasts as long as the
            // program, so later draws only bind textures to the units.
            u.unit = unit++;
            glUniform1i(loc, u.unit);
        }
        p->uniforms.push_back(u);
    }
    return p;
}

template <class T>
void UploadStream(GLintptr& offset, const std::vector<T>& data, std::size_t vertexCount, bool& present) {
    // A list counts only with exactly one entry per vertex. An empty or mismatched one is marked
    // absent and offset stays put, so the next stream takes its place.
    present = data.size() == vertexCount && vertexCount > 0;
    if (!present) return;
    glBufferSubData(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data());
    offset += static_cast<GLintptr>(data.size() * sizeof(T));
}

void* OffsetPtr(std::size_t offset) { return reinterpret_cast<void*>(offset); }

class GlesRenderer final : public Renderer {
public:
    // Calls GL at once, so the context must be current before construction.
    GlesRenderer() {
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        glGenBuffers(1, &_instanceBuffer);
    }
    ~GlesRenderer() override {
        // The resources only queue their names as they die, so the flush has to come after the
        // drop, while the context is still there.
        GpuObject::DropAllGpuResources();
        FlushDeletes();
        if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    }

    const char* name() const override { return "gles3"; }

    void OnContextLost() override {
        // Comes first, so that resources released from now on see an old generation and queue
        // nothing. The names already waiting are cleared because they went with the context.
        ++g_generation;
        {
            auto& q = Deletes();
            std::lock_guard lock(q.mutex);
            for (auto* list : {&q.buffers, &q.vertexArrays, &q.textures, &q.framebuffers, &q.renderbuffers, &q.programs}) list->clear();
        }
        Renderer::OnContextLost();
        // Forgotten rather than deleted; OnBeginFrame makes a new one when it finds 0.
        _instanceBuffer = 0;
        ResetCache();
    }

    void BeginView(const ViewSetup& view) override {
        if (view.target) {
            // A target used for the first time, or changed since, is built here before it is
            // bound.
            GlTexture* rt = PrepareTexture(*view.target);
            glBindFramebuffer(GL_FRAMEBUFFER, rt ? rt->framebuffer : 0);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(view.x, view.y, view.width, view.height);
        GLbitfield mask = 0;
        if (view.clearColor) {
            glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (view.clearDepth) {
            // glClear obeys the depth mask, so a last draw with depth writes off would leave the
            // old depth in place. Going through SetDepthWrite keeps _depthWrite true to GL, and
            // ApplyState can switch it off again.
            SetDepthWrite(true);
            mask |= GL_DEPTH_BUFFER_BIT;
        }
        if (mask) {
            // A scissor box would limit the clear to part of the target.
            glDisable(GL_SCISSOR_TEST);
            glClear(mask);
        }
        _uniformKey = {};  // the view's globals changed
    }

protected:
    void OnBeginFrame(int, int) override {
        // A point where the context is in use on this thread, so names queued by workers can be
        // deleted.
        FlushDeletes();
        if (!_instanceBuffer) glGenBuffers(1, &_instanceBuffer);
        // Nothing is assumed about the GL state left over from between frames.
        ResetCache();
    }

    void OnEndFrame() override {
        // _vao is not updated here; the ResetCache at the start of the next frame brings it back
        // in step.
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    int meshesAlive() const override { return g_meshes; }
    int texturesAlive() const override { return g_textures; }

    // Draws one submesh, and quietly skips it when the shader, program, mesh or range is unusable.
    // Program and mesh are prepared before any cached name is compared, because preparing them can
    // change what is bound. ApplyUniforms must follow glUseProgram, since uniforms go to the
    // program in use.
    void DrawNow(const DrawCommand& cmd) override {
        const Shader* shader = cmd.material->shader().get();
        if (!shader) return;
        GlProgram* prog = PrepareProgram(*shader);
        if (!prog || !prog->program) return;
        GlMesh* mesh = PrepareMesh(*cmd.mesh);
        if (!mesh || cmd.subMesh < 0 || static_cast<std::size_t>(cmd.subMesh) >= mesh->subMeshes.size()) return;
        const auto& range = mesh->subMeshes[static_cast<std::size_t>(cmd.subMesh)];
        // An empty submesh, or any submesh of a mesh without positions.
        if (range.count == 0) return;

        if (_program != prog->program) {
            glUseProgram(prog->program);
            _program = prog->program;
        }
        ApplyState(shader->state());
        ApplyUniforms(*prog, *shader, cmd);

        if (_vao != mesh->vao) {
            glBindVertexArray(mesh->vao);
            _vao = mesh->vao;
        }
        // Compact vertices scale their integers back; float ones read them as they are.
        if (mesh->packed) glVertexAttrib4f(ADecode, 1.0f / PackedPositionUnit, 1.0f / PackedUvUnit, 1.0f, 0.0f);
        else glVertexAttrib4f(ADecode, 1.0f, 1.0f, 0.0f, 0.0f);
        // Streams a mesh lacks read a constant instead.
        if (!mesh->normals) glVertexAttrib4f(ANormal, 0, 1, 0, 0);
        // These constants belong to the context and not to the vertex array, so they are given
        // again on each draw; another mesh may have left different ones.
        if (!mesh->uvs) glVertexAttrib4f(AUv, 0, 0, 0, 0);
        if (!mesh->colors) glVertexAttrib4f(AColor, 1, 1, 1, 1);
        if (!mesh->tangents) glVertexAttrib4f(ATangent, 1, 0, 0, 1);

        if (cmd.firstIndex + cmd.indexCount > range.count) return;
        // The offset is in bytes: a submesh starting at index 300 with firstIndex 6 starts at 306
        // * 4 = 1224.
        const void* indices = OffsetPtr((range.offset + cmd.firstIndex) * sizeof(std::uint32_t));
        // An indexCount of 0 stands for the submesh's whole count.
        const auto count = static_cast<GLsizei>(cmd.indexCount ? cmd.indexCount : range.count);
        // Compact positions are from the mesh's origin: the model matrix moves them there.
        const auto withOrigin = [&](const glm::mat4& m) {
            glm::mat4 out = m;
            // The same as multiplying by a translation to the origin, which changes only the
            // fourth column. With a scale of 2 and origin (16, 0, 0), the mesh moves by 32 along
            // x.
            out[3] += m[0] * mesh->origin.x + m[1] * mesh->origin.y + m[2] * mesh->origin.z;
            return out;
        };
        if (cmd.instanced && cmd.instanceCount > 0) {
            const glm::mat4* matrices = cmd.matrices;
            if (mesh->packed) {
                // The vector is a member so that its memory is reused from draw to draw; the
                // command's own matrices stay untouched.
                _moved.resize(static_cast<std::size_t>(cmd.instanceCount));
                for (int i = 0; i < cmd.instanceCount; ++i) _moved[static_cast<std::size_t>(i)] = withOrigin(cmd.matrices[i]);
                matrices = _moved.data();
            }
            glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
            // Giving the buffer fresh storage each time lets the driver avoid waiting for an
            // earlier draw that still reads the old contents.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(glm::mat4) * static_cast<std::size_t>(cmd.instanceCount)),
                         matrices, GL_STREAM_DRAW);
            for (GLuint c = 0; c < 4; ++c) {
                // A mat4 input fills four locations, one column each, at byte offsets 0, 16, 32
                // and 48. Divisor 1 moves on once per instance instead of once per vertex.
                glEnableVertexAttribArray(AModel + c);
                glVertexAttribPointer(AModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), OffsetPtr(sizeof(glm::vec4) * c));
                glVertexAttribDivisor(AModel + c, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, indices, cmd.instanceCount);
            for (GLuint c = 0; c < 4; ++c) {
                // Enabled arrays and divisors are stored in the mesh's vertex array. Left on, a
                // later single draw of this mesh would read the instance buffer and not the
                // constant matrix set below.
                glVertexAttribDivisor(AModel + c, 0);
                glDisableVertexAttribArray(AModel + c);
            }
        } else {
            const glm::mat4 m = mesh->packed ? withOrigin(*cmd.matrices) : *cmd.matrices;
            // With the arrays off, the same four inputs read these constants, so one shader serves
            // both kinds of draw.
            for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(AModel + c, &m[static_cast<int>(c)][0]);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, indices);
        }
    }

private:
    // What the uniform values of a draw depend on: the program, and the identity and version of
    // each property source. A pointer alone would miss a sheet edited in place between two draws.
    struct UniformKey {
        GLuint program = 0;
        const Material* material = nullptr;
        std::uint64_t materialVersion = 0;
        const PropertySheet* properties = nullptr;
        std::uint64_t propertiesVersion = 0;
        std::uint64_t globalsVersion = 0;
        bool operator==(const UniformKey&) const = default;
    };

    void ResetCache() {
        _program = 0;
        _vao = 0;
        _uniformKey = {};
        // Makes the next ApplyState set every piece of state, whatever _state says.
        _stateValid = false;
        // GL is unbound too, so that the zeros above are true and not just unknown.
        glUseProgram(0);
        glBindVertexArray(0);
    }

    GlProgram* PrepareProgram(const Shader& shader) {
        auto* p = static_cast<GlProgram*>(shader.gpuResource());
        // The version check makes an edited shader build again; a failed one is returned as it is
        // until its version moves.
        if (p && shader.gpuVersion() == shader.version()) return p;
        auto built = BuildProgram(shader);
        p = built.get();
        shader.SetGpuResource(std::move(built), shader.version());
        // BuildProgram may have left its new program in use without telling the cache. Clearing
        // both sides makes DrawNow bind it properly.
        _program = 0;
        glUseProgram(0);
        return p;
    }

    // A changed mesh keeps its GL names and only has its contents replaced, unlike a texture,
    // which gets new ones.
    GlMesh* PrepareMesh(const Mesh& mesh) {
        auto* g = static_cast<GlMesh*>(mesh.gpuResource());
        if (g && mesh.gpuVersion() == mesh.version()) return g;
        if (!g) {
            auto fresh = std::make_unique<GlMesh>();
            g = fresh.get();
            glGenVertexArrays(1, &g->vao);
            glGenBuffers(1, &g->vbo);
            glGenBuffers(1, &g->ibo);
            mesh.SetGpuResource(std::move(fresh), mesh.version());
        }
        NoteUpload();
        if (mesh.packed()) return UploadPacked(mesh, *g);
        g->packed = false;
        const std::size_t n = mesh.vertices().size();
        std::vector<std::uint32_t> rgba;
        // Without exactly one colour per vertex, rgba stays empty and UploadStream marks the
        // stream absent.
        if (mesh.colors().size() == n) {
            rgba.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const Color& c = mesh.colors()[i];
                auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
                // Red goes in the lowest byte, which a little-endian machine stores first, as the
                // RGBA attribute expects. A channel of 0.5 gives 127.5 + 0.5 = 128.
                rgba[i] = b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
            }
        }
        // Room for all five streams, 24 + 8 + 4 + 16 = 52 bytes a vertex. Absent streams just
        // leave the end of the buffer unused.
        const std::size_t size = n * (sizeof(glm::vec3) * 2 + sizeof(glm::vec2) + sizeof(std::uint32_t) + sizeof(glm::vec4));
        glBindVertexArray(g->vao);
        _vao = g->vao;
        glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);
        GLintptr offset = 0;
        bool positions = false;
        // Each start is noted before its upload moves offset on. For 100 vertices with positions
        // and uvs but no normals, positions start at 0 and uvs at 1200.
        const GLintptr posOffset = offset;
        UploadStream(offset, mesh.vertices(), n, positions);
        const GLintptr nrmOffset = offset;
        UploadStream(offset, mesh.normals(), n, g->normals);
        const GLintptr uvOffset = offset;
        UploadStream(offset, mesh.uv(), n, g->uvs);
        const GLintptr colOffset = offset;
        UploadStream(offset, rgba, n, g->colors);
        const GLintptr tanOffset = offset;
        UploadStream(offset, mesh.tangents(), n, g->tangents);

        // Stride 0 means tightly packed. glVertexAttribPointer records the buffer bound at that
        // moment, so the vbo must still be bound here.
        auto stream = [](GLuint attrib, bool on, GLint comps, GLenum type, GLboolean norm, GLintptr at) {
            if (on) {
                glEnableVertexAttribArray(attrib);
                glVertexAttribPointer(attrib, comps, type, norm, 0, OffsetPtr(static_cast<std::size_t>(at)));
            } else {
                // The vertex array is reused between uploads, so a stream the mesh has since lost
                // must be switched off.
                glDisableVertexAttribArray(attrib);
            }
        };
        stream(APosition, positions, 3, GL_FLOAT, GL_FALSE, posOffset);
        stream(ANormal, g->normals, 3, GL_FLOAT, GL_FALSE, nrmOffset);
        stream(AUv, g->uvs, 2, GL_FLOAT, GL_FALSE, uvOffset);
        // Normalised, so a byte of 255 reads as 1.0 in the shader.
        stream(AColor, g->colors, 4, GL_UNSIGNED_BYTE, GL_TRUE, colOffset);
        stream(ATangent, g->tangents, 4, GL_FLOAT, GL_FALSE, tanOffset);

        g->subMeshes.clear();
        std::size_t total = 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) total += mesh.GetTriangles(s).size();
        // The vertex array remembers this binding, so it must be bound now; DrawNow binds no index
        // buffer itself.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(std::uint32_t)), nullptr, GL_STATIC_DRAW);
        std::size_t at = 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const auto& idx = mesh.GetTriangles(s);
            if (!idx.empty()) {
                glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(at * sizeof(std::uint32_t)),
                                static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data());
            }
            // Empty submeshes are kept too, so that positions in this list match submesh numbers.
            // Sizes 6 and 12 give ranges {0, 6} and {6, 12}.
            g->subMeshes.push_back({at, positions ? idx.size() : 0});
            at += idx.size();
        }
        // Marked current only after all the data is in place.
        mesh.SetGpuVersion(mesh.version());
        return g;
    }

    // Compact meshes are one interleaved stream; the lists may be let go afterwards.
    GlMesh* UploadPacked(const Mesh& mesh, GlMesh& g) {
        g.packed = true;
        // Kept with the GL mesh because DrawNow needs it to move the matrices.
        g.origin = mesh.packedOrigin();
        g.normals = g.uvs = g.tangents = true;
        // The compact layout has no colours, so DrawNow supplies white.
        g.colors = false;
        const auto& vertices = mesh.packedVertices();
        glBindVertexArray(g.vao);
        _vao = g.vao;
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(), GL_STATIC_DRAW);
        const auto at = [](std::size_t offset) { return OffsetPtr(offset); };
        constexpr GLsizei stride = sizeof(PackedVertex);
        glEnableVertexAttribArray(APosition);
        // Not normalised: the integers arrive as whole floats, and the factors DrawNow puts in
        // ADecode scale them back.
        glVertexAttribPointer(APosition, 3, GL_SHORT, GL_FALSE, stride, at(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(AUv);
        glVertexAttribPointer(AUv, 2, GL_UNSIGNED_SHORT, GL_FALSE, stride, at(offsetof(PackedVertex, uv)));
        glEnableVertexAttribArray(ANormal);
        // Two signed bytes mapped to -1..1; GL fills the input's missing z with 0 and w with 1.
        glVertexAttribPointer(ANormal, 2, GL_BYTE, GL_TRUE, stride, at(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(ATangent);
        glVertexAttribPointer(ATangent, 2, GL_BYTE, GL_TRUE, stride, at(offsetof(PackedVertex, tangent)));
        // The same vertex array may have held colours before the mesh became compact.
        glDisableVertexAttribArray(AColor);

        g.subMeshes.clear();
        std::size_t total = 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) total += mesh.Indices(s).size();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(std::uint32_t)), nullptr, GL_STATIC_DRAW);
        std::size_t first = 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const auto idx = mesh.Indices(s);
            if (!idx.empty()) {
                glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(std::uint32_t)),
                                static_cast<GLsizeiptr>(idx.size_bytes()), idx.data());
            }
            g.subMeshes.push_back({first, vertices.empty() ? 0 : idx.size()});
            first += idx.size();
        }
        mesh.SetGpuVersion(mesh.version());
        // Must stay last: the vertices and indices above are read from the mesh's own lists, and
        // GL has its copy only now.
        if (mesh.releaseAfterUpload()) mesh.ReleaseCpuLists();
        return &g;
    }

    GlTexture* PrepareTexture(const Texture& tex) {
        auto* g = static_cast<GlTexture*>(tex.gpuResource());
        if (g && tex.gpuVersion() == tex.version()) return g;
        auto fresh = std::make_unique<GlTexture>();
        g = fresh.get();
        // A spare unit, so building a texture never unbinds one a draw is using.
        glActiveTexture(GL_TEXTURE0 + ScratchTextureUnit);
        // A texture can be built in the middle of a draw, while the view's target is bound. The
        // old binding is put back after the render texture's framebuffer is set up.
        GLint boundFramebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
        glGenTextures(1, &g->texture);
        glBindTexture(GL_TEXTURE_2D, g->texture);
        const GLint filter = tex.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = tex.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // Only level 0 is uploaded, so the filter must be one without mipmaps; GL's default
        // minifying filter would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Rows are read with no padding between them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (tex.isRenderTexture()) {
            const auto& rt = static_cast<const RenderTexture&>(tex);
            // A null pointer reserves the storage and leaves its contents undefined until
            // something is drawn or cleared.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glGenFramebuffers(1, &g->framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, g->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g->texture, 0);
            if (rt.hasDepth()) {
                glGenRenderbuffers(1, &g->depth);
                glBindRenderbuffer(GL_RENDERBUFFER, g->depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt.width(), rt.height());
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g->depth);
            }
            // The result is stored either way, so the message comes once per version of the
            // texture and not on every view.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Error("Render texture " + tex.name() + " is not usable as a draw target");
            }
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
        } else {
            const auto& t2 = static_cast<const Texture2D&>(tex);
            // GL reads width * height * 4 bytes, so pixels() must hold at least that many.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2.width(), t2.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2.pixels().data());
        }
        tex.SetGpuResource(std::move(fresh), tex.version());
        return g;
    }

    // Changes only what differs from the last draw, or everything when the cache is not valid.
    void ApplyState(const RenderState& s) {
        if (!_stateValid || s.blend != _state.blend) {
            if (s.blend == BlendMode::Off) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                switch (s.blend) {
                    // Alpha has its own factors so the target's coverage adds up: source alpha 0.5
                    // over target alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors
                    // it would be 0.5.
                    case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
                    case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
                    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
                    case BlendMode::Off: break;
                }
            }
        }
        if (!_stateValid || s.zTest != _state.zTest) {
            if (s.zTest) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST);
        }
        // Compared with _depthWrite and not _state.zWrite, because BeginView can change the mask
        // between draws.
        if (!_stateValid || s.zWrite != _depthWrite) SetDepthWrite(s.zWrite);
        if (!_stateValid || s.cull != _state.cull) {
            if (s.cull == CullMode::Off) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                // glCullFace names the side that is thrown away, so CullMode::Back keeps front
                // faces.
                glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
            }
        }
        if (!_stateValid || s.offsetFactor != _state.offsetFactor || s.offsetUnits != _state.offsetUnits) {
            if (s.offsetFactor == 0.0f && s.offsetUnits == 0.0f) {
                glDisable(GL_POLYGON_OFFSET_FILL);
            } else {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(s.offsetFactor, s.offsetUnits);
            }
        }
        _state = s;
        _stateValid = true;
    }

    // Every change of the depth mask goes through here; a direct glDepthMask call would leave
    // ApplyState comparing against a stale value.
    void SetDepthWrite(bool on) {
        glDepthMask(on ? GL_TRUE : GL_FALSE);
        _depthWrite = on;
    }

    void ApplyUniforms(const GlProgram& prog, const Shader& shader, const DrawCommand& cmd) {
        const PropertySheet& globals = Shader::globals();
        UniformKey key{prog.program, cmd.material, cmd.material->version(), cmd.properties,
                       cmd.properties ? cmd.properties->version() : 0, globals.version()};
        // Equal keys mean the program already holds these values and its textures are still bound.
        if (key == _uniformKey) return;
        _uniformKey = key;
        const PropertySheet& mat = cmd.material->properties();
        for (const auto& u : prog.uniforms) {
            // The nearest source wins: the draw's own properties, then the material, the globals
            // and last the shader's defaults.
            const ShaderProperty* p = cmd.properties ? cmd.properties->Find(u.id) : nullptr;
            if (!p) p = mat.Find(u.id);
            if (!p) p = globals.Find(u.id);
            if (!p) p = shader.defaults().Find(u.id);
            static const glm::vec4 zero(0.0f);
            static const glm::mat4 identity(1.0f);
            // A uniform nobody has set reads zero, the identity for a matrix, or the white texture
            // for a sampler.
            const glm::vec4& v = p ? p->vector : zero;
            switch (u.type) {
                case GL_FLOAT: glUniform1f(u.location, v.x); break;
                case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
                case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
                case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
                // Integers are kept as floats in the property's vector, and the cast drops any
                // fraction.
                case GL_INT: glUniform1i(u.location, static_cast<GLint>(v.x)); break;
                case GL_FLOAT_MAT4: glUniformMatrix4fv(u.location, 1, GL_FALSE, &(p ? p->matrix : identity)[0][0]); break;
                case GL_SAMPLER_2D: {
                    const Texture* t = p && p->texture ? p->texture.get() : Texture2D::white().get();
                    // Has to run before the unit is chosen, since building a texture switches the
                    // active unit to the scratch one.
                    GlTexture* gt = PrepareTexture(*t);
                    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u.unit));
                    glBindTexture(GL_TEXTURE_2D, gt ? gt->texture : 0);
                    break;
                }
                default: break;
            }
        }
    }

    std::vector<glm::mat4> _moved;  // instance matrices moved to a compact mesh's origin
    GLuint _instanceBuffer = 0;
    GLuint _program = 0;
    GLuint _vao = 0;
    UniformKey _uniformKey;
    RenderState _state;
    bool _stateValid = false;
    // GL starts with depth writes on.
    bool _depthWrite = true;
};

}  // namespace

// Returns null and fills error when the current context will not do, so the caller must make a
// context current first.
std::unique_ptr<Renderer> CreateGles3Renderer(std::string& error) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        error = "no current GL context";
        return nullptr;
    }
    // The text starts with the API name, as in "OpenGL ES 3.2", so a desktop GL context or an ES 2
    // one is refused.
    if (std::strstr(version, "OpenGL ES 3") == nullptr && std::strstr(version, "OpenGL ES 4") == nullptr) {
        error = std::string("the context is not OpenGL ES 3: ") + version;
        return nullptr;
    }
    return std::make_unique<GlesRenderer>();
}

}  // namespace Engine
