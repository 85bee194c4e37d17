/*
 * Draws scenes through a pair of framebuffers: one built from colour and depth renderbuffers that
 * may be multisampled, and a plain one that wraps the texture itself. Both are allocated on first
 * use. Begin binds the first, Resolve blits its colour into the second, and Read and CopyToWindow
 * work from that finished picture.
 */
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Texture.h"

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(width, height, GpuOnly{}), samples_(samples) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int samples) {
    return std::make_shared<RenderTexture>(width, height, samples);
}

bool RenderTexture::IsLike(const RenderTexture& other) const {
    return width() == other.width() && height() == other.height() && samples_ == other.samples_;
}

void RenderTexture::Release() {
    for (gl::Handle* handle : {&scene_, &resolved_, &color_, &depth_, &handle_}) handle->Release();
}

void RenderTexture::AllocatePicture() {
    if (!resolved_.Create()) return;
    // Gives the texture its handle and its storage, with no pixels, which must exist before the
    // framebuffer can take it as an attachment.
    Bind(0);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_.id(), 0);
}

void RenderTexture::AllocateScene() {
    if (!scene_.Create()) return;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 where the driver allows 4 gives 4. A request of 1 or less gives 0, which means
    // plain storage without multisampling.
    int samples = samples_ > 1 ? std::min(samples_, most) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.id());
    auto attach = [&](gl::Handle& buffer, GLenum format, GLenum attachment) {
        buffer.Create();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTexture::Begin() {
    AllocatePicture();
    AllocateScene();
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.id());
    glViewport(0, 0, width(), height());
}

void RenderTexture::BeginFlat() {
    AllocatePicture();
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
    glViewport(0, 0, width(), height());
}

void RenderTexture::Resolve(const RenderTexture& source) {
    BeginFlat();
    // Replaces the read side alone, so the picture stays bound for drawing. A multisampled blit
    // cannot scale, so the source must have the same size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.scene_.id());
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

TexturePtr RenderTexture::Read() {
    // Binds the picture for reading again, since Resolve leaves the scene's framebuffer there and
    // glReadPixels fails on a multisampled one.
    BeginFlat();
    std::vector<uint8_t> rows(size_t{4} * width() * height());
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    TexturePtr copy = Texture::Create(width(), height());
    copy->SetPixels(0, 0, width(), height(), rows);
    return copy;
}

void RenderTexture::CopyToWindow(int windowWidth, int windowHeight) {
    BeginFlat();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}
