/*
 * Compiles and links a vertex and a fragment source into a GL program and sets its uniforms. The
 * sources are kept so that `restore` can run `build` again after `forget` has dropped the name.
 * The setters work on whichever program is current, while the uniform's location is looked up in
 * this one, so this program must be in use when they are called.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Error.h"

namespace engine {
namespace {

GLuint compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a log length of 0; the one zero byte then makes an empty message.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw Error(std::string("a shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {
    build();
}

ShaderProgram::~ShaderProgram() {
    if (_name != 0) {
        glDeleteProgram(_name);
    }
}

const char* ShaderProgram::standardVertexSource() {
    return R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";
}

const char* ShaderProgram::standardFragmentSource() {
    return R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";
}

void ShaderProgram::build() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, _vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, _fragmentSource);
    } catch (...) {
        // The vertex shader is already made when the fragment stage fails, and nothing else would
        // free it.
        glDeleteShader(vertex);
        throw;
    }
    _name = glCreateProgram();
    glAttachShader(_name, vertex);
    glAttachShader(_name, fragment);
    // Locations take effect at linking, so they are bound before it. They match the attributes 0
    // to 2 that `Painter::bindFrame` sets up, so changing programs needs no new vertex setup.
    glBindAttribLocation(_name, 0, "a_position");
    glBindAttribLocation(_name, 1, "a_texCoord");
    glBindAttribLocation(_name, 2, "a_color");
    glLinkProgram(_name);
    // The shaders are still attached, so GL only marks them and frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(_name, sizeof log, nullptr, log);
        glDeleteProgram(_name);
        // With the name at zero the destructor deletes nothing twice, and a later `restore` tries
        // again.
        _name = 0;
        throw Error(std::string("a shader program does not link: ") + log);
    }
    // `glUniform1i` writes to the current program, so this one is made current and stays so. The
    // sampler reads texture unit 0, the one `Painter::flush` binds to.
    glUseProgram(_name);
    glUniform1i(glGetUniformLocation(_name, "u_texture"), 0);
    transformLocation = glGetUniformLocation(_name, "u_transform");
    // A newly linked program's uniforms are zero. The painter's transform has offsets of 1 or -1
    // and so differs from this, which makes the first flush send it.
    for (float& t : transform) {
        t = 0;
    }
}

int ShaderProgram::uniform(const char* uniformName) const {
    return glGetUniformLocation(_name, uniformName);
}

void ShaderProgram::setUniform(const char* uniformName, const float* values, int components, int count) {
    const GLint location = glGetUniformLocation(_name, uniformName);
    // GL also gives -1 for a uniform that is declared but not used by the shaders.
    if (location < 0) {
        return;
    }
    switch (components) {
        case 1:
            glUniform1fv(location, count, values);
            break;
        case 2:
            glUniform2fv(location, count, values);
            break;
        case 3:
            glUniform3fv(location, count, values);
            break;
        case 4:
            glUniform4fv(location, count, values);
            break;
        default:
            throw Error("a uniform has 1 to 4 components");
    }
}

void ShaderProgram::setUniformMatrix(const char* uniformName, const float* columns) {
    const GLint location = glGetUniformLocation(_name, uniformName);
    if (location >= 0) {
        glUniformMatrix4fv(location, 1, GL_FALSE, columns);
    }
}

void ShaderProgram::forget() {
    _name = 0;
}

void ShaderProgram::restore() {
    if (_name == 0) {
        build();
    }
}

}  // namespace engine
