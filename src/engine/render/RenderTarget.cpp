/*
 * Ties a texture to a framebuffer object that can be remade after the GPU context is lost;
 * `restore` brings the texture back first, because `build` attaches it by its GL name.
 */
#include "engine/render/RenderTarget.h"

#include <epoxy/gl.h>

#include "engine/core/Error.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height) : _texture(GlTexture::blank(width, height)) {
    build();
}

RenderTarget::~RenderTarget() {
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
    }
}

void RenderTarget::build() {
    GLint previous = 0;
    // Keeps the caller's binding, so that making a target in mid-frame does not divert the
    // painter's drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->name(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Tested after the old framebuffer is bound again, so a throw leaves the binding as it was.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("a render target cannot be drawn into on this GPU");
    }
}

void RenderTarget::forget() {
    _framebuffer = 0;
}

void RenderTarget::restore() {
    // The texture may come later in the list of resources than this target.
    _texture->restore();
    if (_framebuffer == 0) {
        build();
    }
}

}  // namespace engine
