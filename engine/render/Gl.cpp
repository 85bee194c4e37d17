/*
 * Wraps GL objects, draws and fixed-function state. Handles carry the number of the context that
 * made them, so raising that number empties them all at once and the next Upload rebuilds a
 * Geometry's buffers and layout. Apply remembers the last state it set, which lets StateGuard put
 * it back along with the bindings it reads from GL. Both draw functions add to the shared
 * statistics.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

namespace gl {
namespace {

// These mirror the GL context, which belongs to the process rather than to one run of the engine.
unsigned currentContext = 1;
// The last state given to Apply. Blend, cull or depth switches set past Apply would be lost to
// StateGuard.
RenderState currentState;
DrawStats stats;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

int Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// While a buffer is bound, GL reads these pointer arguments as byte offsets into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The vertex array records the buffer bound to GL_ARRAY_BUFFER at each call, so bind both before
// calling. Divisor 0 advances per vertex, 1 per instance.
void Describe(const Layout& layout, GLuint firstLocation, GLuint divisor) {
    GLuint location = firstLocation;
    for (const Attribute& attribute : layout.attributes) {
        bool bytes = attribute.type == Attribute::Bytes;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(layout.stride), Offset(attribute.offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

// Replaces the buffer's whole storage. An index buffer's binding belongs to the bound vertex
// array, so that must be bound first.
void Fill(GLenum target, const Handle& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

} // namespace

void ForgetContext() { ++currentContext; }

unsigned Handle::id() const { return context_ == currentContext ? id_ : 0; }

bool Handle::Create() {
    if (id()) return false;
    switch (kind_) {
    case Buffer: glGenBuffers(1, &id_); break;
    case VertexArray: glGenVertexArrays(1, &id_); break;
    case Texture: glGenTextures(1, &id_); break;
    case Framebuffer: glGenFramebuffers(1, &id_); break;
    case Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Program: id_ = glCreateProgram(); break;
    }
    context_ = currentContext;
    return true;
}

void Handle::Release() {
    // A stale number may by now name another object in the new context, so only a current one is
    // deleted.
    if (!id()) return;
    switch (kind_) {
    case Buffer: glDeleteBuffers(1, &id_); break;
    case VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Texture: glDeleteTextures(1, &id_); break;
    case Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Program: glDeleteProgram(id_); break;
    }
    id_ = 0;
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    bool fresh = array_.Create();
    vertices_.Create();
    indices_.Create();
    glBindVertexArray(array_.id());
    Fill(GL_ARRAY_BUFFER, vertices_, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(indices));
    // The vertex array keeps the layout and buffer names across uploads, so only a fresh one needs
    // describing.
    if (!fresh) return;
    Describe(vertex_, 0, 0);
    if (instance_.attributes.empty()) return;
    instances_.Create();
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    // Instance locations follow the vertex ones: after four vertex attributes they start at 4.
    Describe(instance_, static_cast<GLuint>(vertex_.attributes.size()), 1);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(array_.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(uint32_t)));
    stats.drawCalls++;
    stats.triangles += static_cast<int>(indexCount / 3);
}

// Needs an instance layout, since its stride divides the byte count. Refilling the buffer keeps
// its name, so the recorded attributes still point to it.
void Geometry::DrawInstances(size_t firstIndex, size_t indexCount, std::span<const std::byte> instances) {
    if (indexCount == 0 || instances.empty()) return;
    size_t count = instances.size() / instance_.stride;
    glBindVertexArray(array_.id());
    Fill(GL_ARRAY_BUFFER, instances_, instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            Offset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(count));
    stats.drawCalls++;
    stats.triangles += static_cast<int>(indexCount / 3 * count);
}

void Apply(const RenderState& state) {
    currentState = state;
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    switch (state.blend) {
    case Blend::Opaque: break;
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75. Additive and
    // Multiply leave the target's alpha as it was.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // GL writes depth only while the depth test is on, so writing without testing keeps it on with
    // GL_ALWAYS.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void Clear(std::optional<Color> color) {
    // glClear obeys the depth mask, so a draw that had turned depth writes off would otherwise
    // keep the old depth. The scissor rectangle still limits the wipe.
    Apply({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Scissor(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the previous rectangle; zero clips everything
    // away.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void NoScissor() { glDisable(GL_SCISSOR_TEST); }

void Finish() { glFinish(); }

DrawStats& Stats() { return stats; }

StateGuard::StateGuard()
    : framebuffer_(Integer(GL_DRAW_FRAMEBUFFER_BINDING)),
      program_(Integer(GL_CURRENT_PROGRAM)),
      scissor_(glIsEnabled(GL_SCISSOR_TEST)),
      state_(currentState) {
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, FrameBinding, &uniformBuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox_);
    for (int unit = 0; unit <= ShadowUnit; unit++) {
        glActiveTexture(GL_TEXTURE0 + unit);
        textures_.push_back(Integer(GL_TEXTURE_BINDING_2D));
    }
    // Turned off only after it was read, so that painting inside the guard reaches the whole
    // target.
    NoScissor();
}

StateGuard::~StateGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glUseProgram(program_);
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameBinding, uniformBuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glScissor(scissorBox_[0], scissorBox_[1], scissorBox_[2], scissorBox_[3]);
    for (int unit = 0; unit <= ShadowUnit; unit++) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_[unit]);
    }
    Switch(GL_SCISSOR_TEST, scissor_);
    // Going through Apply also brings currentState back in line with GL.
    Apply(state_);
}

} // namespace gl
